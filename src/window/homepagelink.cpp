/*
 * Binds the homepage label's click so that each click asks the opener to open the strictly parsed
 * homepage address.
 */
#include "window/homepagelink.h"

#include "sheet/flowsheet.h"
#include "window/urlopener.h"

namespace tarnim {

HomepageLink::HomepageLink(FlowSheet &sheet, UrlOpener &opener)
    : m_opener(opener)
{
    sheet.hp().events().click = [this] { m_opener.open(QUrl(QString::fromLatin1(kHomepageAddress), QUrl::StrictMode)); };
}

} // namespace tarnim
