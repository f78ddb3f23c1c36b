#pragma once

/// Books every node type of the title scene in the layouts' object factory.
void registerTitleNodes();
