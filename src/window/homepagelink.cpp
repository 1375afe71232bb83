#include "window/homepagelink.h"

#include "sheet/flowsheet.h"

#include <QDesktopServices>

namespace tarnim {

void DesktopUrlOpener::open(const QUrl &url)
{
    // The desktop's URL handler takes the address alone; no shell ever sees it.
    QDesktopServices::openUrl(url);
}

HomepageLink::HomepageLink(FlowSheet &sheet, UrlOpener &opener)
    : m_opener(opener)
{
    sheet.hp().events().click = [this] { m_opener.open(QUrl(QString::fromLatin1(kHomepageAddress), QUrl::StrictMode)); };
}

} // namespace tarnim
