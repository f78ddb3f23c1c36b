#pragma once

/// Books every node type of the windows in the layouts' object factory.
void registerWindowNodes();
