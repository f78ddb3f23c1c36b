#pragma once

#include <string>

/// The phone's share sheet.
class ShareDialog {
public:
    static void openDialog(const std::string& text);
};
