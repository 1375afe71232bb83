#pragma once

namespace tarnim {

class FlowSheet;
class UrlOpener;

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
