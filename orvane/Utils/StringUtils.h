#pragma once

#include <string>

namespace orvane {

class StringUtils {
public:
    // Puts the text on the system clipboard.
    static void CopyToClipboard(const std::string& text);
};

} // namespace orvane
