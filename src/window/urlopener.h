#pragma once

#include <QUrl>

namespace tarnim {

/// Opens a web address in the user's browser. The program uses the desktop's URL handler;
/// tests record the calls.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    /// Asks for `url` to be opened. The window goes on as it was, whether that worked or not.
    virtual void open(const QUrl &url) = 0;
};

/// Through QDesktopServices, without blocking and without a shell command line. Where the
/// desktop cannot open the address, the toolkit's warning says why and a line of ours after it
/// names the address.
class DesktopUrlOpener final : public UrlOpener {
public:
    void open(const QUrl &url) override;
};

} // namespace tarnim
