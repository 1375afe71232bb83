#pragma once

#include <QUrl>

namespace tarnim {

class FlowSheet;

/// Opens a web address in the user's browser. The program uses the desktop's URL handler;
/// tests record the calls.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    /// Asks for `url` to be opened; whether that worked is not reported.
    virtual void open(const QUrl &url) = 0;
};

/// Through QDesktopServices, without blocking and without a shell command line.
class DesktopUrlOpener final : public UrlOpener {
public:
    void open(const QUrl &url) override;
};

/// The maker's homepage. A reserved example domain until the project has a homepage of its own.
inline constexpr char kHomepageAddress[] = "https://tarnim.example.org/";

/// Binds the `Click` event of the homepage label `hp`: each click opens the homepage once.
class HomepageLink {
public:
    HomepageLink(FlowSheet &sheet, UrlOpener &opener);

private:
    UrlOpener &m_opener;
};

} // namespace tarnim
