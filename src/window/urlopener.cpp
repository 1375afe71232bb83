#include "window/urlopener.h"

#include <QDesktopServices>

namespace tarnim {

void DesktopUrlOpener::open(const QUrl &url)
{
    // The desktop's URL handler takes the address alone; no shell ever sees it.
    QDesktopServices::openUrl(url);
}

} // namespace tarnim
