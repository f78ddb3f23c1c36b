#pragma once

/// Gives the runtime, which links no engine, the screen's size and a way to reach the chat service.
void connectDevice();
