/*
 * Hands text to the system clipboard through the engine's copy buffer.
 */
#include "orvane/Utils/StringUtils.h"

#include "engine/core/Application.h"

namespace orvane {

void StringUtils::CopyToClipboard(const std::string& text) {
    engine::Application::SetSystemCopyBuffer(text);
}

} // namespace orvane
