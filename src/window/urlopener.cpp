#include "window/urlopener.h"

#include <QDesktopServices>

#include <cstdio>

namespace tarnim {

void DesktopUrlOpener::open(const QUrl &url)
{
    // The desktop's URL handler takes the address alone; no shell ever sees it. It can tell
    // only that nothing could be started, and the toolkit has then said why in a warning of its
    // own (no browser found, a launch that failed); what a browser does with the page is its
    // own affair.
    if (!QDesktopServices::openUrl(url))
        std::fprintf(stderr, "tarnim: could not open %s\n", url.toEncoded().constData());
}

} // namespace tarnim
