/*
 * Mirrors the application's log messages into a plain text file and an HTML table. While enabled,
 * the component is subscribed to the log event; each message is stamped, formatted twice and
 * appended to both files, which are opened and closed for every entry. A failure to write is
 * itself logged, with a flag that keeps this report from re-entering the handler. The remaining
 * methods locate, open and delete the files.
 */
#include "orvane/Utils/FileLogger.h"

#include "engine/core/Application.h"
#include "engine/globalization/Format.h"
#include "engine/time/DateTime.h"
#include "engine/time/WallClock.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace orvane {

ENGINE_REGISTER_TYPE(FileLogger)

namespace {

// The names also serve as CSS classes in the HTML rows, so they must match the selectors in
// kHtmlHeader.
const char* TypeName(engine::LogType type) {
    switch (type) {
    case engine::LogType::Error:
        return "ERROR";
    case engine::LogType::Assert:
        return "ASSERT";
    case engine::LogType::Warning:
        return "WARNING";
    case engine::LogType::Log:
        return "LOG";
    case engine::LogType::Exception:
        return "EXCEPTION";
    }
    return "LOG";
}

// Leaves the table, body and document open, so that rows can be appended to the end of the file
// for ever; HTML parsers close the open elements themselves.
const char* const kHtmlHeader = "<html><head>\n"
                                "<style>\n"
                                "  body {background-color:#28282b; color:#d4d4d4; margin:0}\n"
                                "  table {border-collapse: collapse; width: 100%; white-space: pre;}\n"
                                "  tr {vertical-align: top;}\n"
                                "  tr:nth-child(odd) {background-color: rgba(0,0,0,0.1);}\n"
                                "  td {padding-bottom: 0.2em;}\n"
                                "  .log-time {padding-left: 1em;}\n"
                                "  .log-type {text-align: center; padding-left: 1em; padding-right: 1em;}\n"
                                "  .log-time, .log-type {width: 1%; white-space: nowrap;}\n"
                                "  .log-time, .log-type, .log-message-stacktrace {opacity: 0.7;}\n"
                                "  .log-message {padding-right: 1em;}\n"
                                "  .WARNING {color: orange;}\n"
                                "  .ERROR, .ASSERT, .EXCEPTION {color: red;}\n"
                                "</style>\n"
                                "</head><body><pre>\n"
                                "<table><tbody>\n";

// Without its trailing line feeds, each line indented by two spaces.
std::string IndentStack(std::string_view stack) {
    // A trailing line feed would otherwise leave an extra line holding just the indent. For
    // example, "a\nb\n" becomes "  a\n  b", and an empty stack becomes the two spaces alone.
    while (!stack.empty() && stack.back() == '\n')
        stack.remove_suffix(1);
    std::string out = "  ";
    for (char c : stack) {
        out += c;
        if (c == '\n') out += "  ";
    }
    return out;
}

// HTML-encoded, line feeds as "<br>".
std::string HtmlText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // One pass over the source text, so the ampersands it inserts are not encoded again. Working
    // by byte is sound for UTF-8, where the bytes of a multi-byte character never equal these
    // ASCII ones.
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        case '\n':
            out += "<br>";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Appends to the file, or creates it starting with `prefix`.
void AppendOrCreate(const std::string& path, std::string_view prefix, std::string_view text) {
    // Must be asked before the stream is opened, because append mode creates a missing file. A log
    // deleted between two messages therefore gets its prefix again, while an existing empty file
    // does not.
    const bool exists = std::filesystem::exists(path);
    std::ofstream file(path, std::ios::binary | std::ios::app);
    if (!file) throw engine::IOException("Could not open '" + path + "' for writing.");
    if (!exists) file << prefix;
    file << text;
    // Closing flushes the buffer, so a failure such as a full disk may not show until here; the
    // stream is tested after it for that reason.
    file.close();
    if (!file) throw engine::IOException("Could not write '" + path + "'.");
}

} // namespace

// Asked anew for each message, so the answer follows the application in and out of play.
bool FileLogger::IsEditorLog() {
    return !engine::Application::IsPlaying();
}
std::string FileLogger::PlayerLogsPath() {
    return engine::Application::PersistentDataPath() + PlayerLogsName;
}
std::string FileLogger::EditorLogsPath() {
    return engine::Application::PersistentDataPath() + EditorLogsName;
}
std::string FileLogger::PlayerHtmlLogsPath() {
    return engine::Application::PersistentDataPath() + PlayerHtmlLogsName;
}
std::string FileLogger::EditorHtmlLogsPath() {
    return engine::Application::PersistentDataPath() + EditorHtmlLogsName;
}

bool FileLogger::OpenLogs(const std::string& path) {
    if (!std::filesystem::exists(path)) return false;
    engine::Application::OpenURL(path);
    return true;
}

bool FileLogger::DeleteLogs(const std::string& path) {
    std::error_code ec;
    // The error-code form reports instead of throwing: the result is false both for a file that
    // does not exist and for one that could not be removed.
    return std::filesystem::remove(path, ec);
}

bool FileLogger::DeletePlayerLogs() const {
    // Both deletions run before the results are combined; calling them inside the || would skip
    // the HTML file whenever the text file was deleted.
    const bool text = DeleteLogs(PlayerLogsPath());
    const bool html = DeleteLogs(PlayerHtmlLogsPath());
    return text || html;
}

bool FileLogger::DeleteEditorLogs() const {
    const bool text = DeleteLogs(EditorLogsPath());
    const bool html = DeleteLogs(EditorHtmlLogsPath());
    return text || html;
}

void FileLogger::TestLog() const {
    // Two messages for each level: 1 and 2 plain, 3 and 4 warnings, 5 and 6 errors, 7 and 8
    // exceptions.
    for (int i = 1; i <= 8; ++i) {
        const std::string text = engine::Format("Test {0}", i);
        if (i <= 2)
            engine::Debug::Log(text);
        else if (i <= 4)
            engine::Debug::LogWarning(text);
        else if (i <= 6)
            engine::Debug::LogError(text);
        else
            engine::Debug::LogException(engine::Exception(text));
    }
}

void FileLogger::OnEnable() {
    // Logged before the subscription is made, so this subscription does not receive the line.
    if (engine::Application::IsPlaying())
        engine::Debug::Log(engine::Format("Logs saved in : {0}", LogsPath()));
    _subscription =
        engine::Application::LogMessageReceived().Subscribe(this, &FileLogger::OnLogMessageReceived);
}

void FileLogger::OnDisable() {
    // Uses the handle kept by OnEnable, so that the log no longer calls into a disabled component.
    engine::Application::LogMessageReceived().Unsubscribe(_subscription);
    _subscription = 0;
}

void FileLogger::OnLogMessageReceived(const std::string& message, const std::string& stackTrace,
                                      engine::LogType type) {
    if (IsEditorLog() && !_logEditorLogs) return;
    // Set while the handler reports its own failure; without this test a file that cannot be
    // written would cause a report, which would fail and be reported in turn.
    if (_reportingFailure) return;
    try {
        const std::string typeName = TypeName(type);
        // One instant feeds both the local time and the offset, so the two agree even when a
        // message falls near a daylight-saving change.
        const engine::DateTime utc = engine::DateTime::UtcNow();
        const engine::DateTime time = utc.ToLocalTime();
        const engine::TimeSpan offset = engine::WallClock::UtcOffset(utc);
        // The sign is written separately from the length, which is formatted as hours and minutes:
        // an offset of minus three and a half hours reads "UTC-03:30".
        const char* sign = offset < engine::TimeSpan::Zero() ? "-" : "+";
        const engine::TimeSpan offsetLength = offset.Duration();
        const engine::CultureInfo& culture = engine::CultureInfo::CurrentCulture();
        const std::string stack = IndentStack(stackTrace);

        const std::string entry =
            engine::Format(culture, "[{0:yyyy/MM/dd HH:mm:ss.fff} (UTC{1}{2:hh\\:mm})] ", time, sign,
                           offsetLength) +
            typeName + " | " + message + "\n" + stack + "\n";
        // The prefix is the UTF-8 byte order mark, which lets text viewers recognise the encoding;
        // it is written just when the file is created.
        AppendOrCreate(LogsPath(), "\xEF\xBB\xBF", entry);

        // Message and stack are encoded so that markup in logged text is shown literally and
        // cannot break the table. The type name goes in as it is, coming from the fixed set in
        // TypeName.
        const std::string row = "<tr class=\"" + typeName + "\"><td class=\"log-time\">" +
                                engine::Format(culture, "{0:yyyy/MM/dd HH:mm:ss.fff}<br>UTC{1}{2:hh\\:mm}",
                                               time, sign, offsetLength) +
                                "</td><td class=\"log-type\">" + typeName +
                                "</td><td class=\"log-message\">" + HtmlText(message) +
                                "<br><div class=\"log-message-stacktrace\">" + HtmlText(stack) +
                                "</div></td></tr>\n";
        // The text entry is already on disk by now, so a failure here leaves the two files
        // differing by one message.
        AppendOrCreate(HtmlLogsPath(), kHtmlHeader, row);
    } catch (const std::exception& e) {
        // Standard output comes first, as it depends neither on the log files nor on the log's
        // listeners.
        std::fprintf(stdout, "Exception during logging to text file: %s\n%s\n", e.what(),
                     engine::ExceptionTypeName(e).c_str());
        std::fflush(stdout);
        // The error reaches the log's other listeners; it neither comes back here nor
        // escapes into the code that logged.
        struct Reporting {
            // The assignment in the initializer sets the member and yields it as an lvalue, to
            // which this reference binds. The destructor then clears the flag even if LogException
            // throws.
            bool& flag;
            ~Reporting() { flag = false; }
        } reporting{_reportingFailure = true};
        engine::Debug::LogException(e, this);
    }
}

} // namespace orvane
