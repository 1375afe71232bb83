// The captions, the title, the homepage label and the explanation texts: what they say, how
// their text is laid out in its box, and how they look on the sheet.

#include "explanationtexts.h"
#include "testsupport.h"
#include "sheet/color.h"
#include "sheet/layout/layoutrow.h"
#include "sheet/textlayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace tarnim;
using tarnim::test::StillSheet;
using tarnim::test::bgr;
using tarnim::test::pixelBgr;

namespace {

/// Whether `n(index)` names a facility: underlined, with the question-mark pointer.
bool isFacilityCaption(int index)
{
    return tarnim::test::explanationOf(index) != nullptr;
}

/// How far, in pixels, a computed AutoSize width may stray from the width the table stores.
/// The stored widths are measured for "ＭＳ Ｐゴシック"; the face installed here stands in for it.
constexpr int kAutoSizeTolerance = 4;

/// The longest run of pixels of exactly `color` on one row of `box`.
int longestRun(const QImage &image, const QRect &box, const QColor &color)
{
    const quint32 wanted = bgr(color.rgb());
    int longest = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        int run = 0;
        for (int x = box.left(); x <= box.right(); ++x) {
            run = pixelBgr(image, x, y) == wanted ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

/// One label painted alone over `ground`, on a canvas wider than the window so that a label
/// reaching past the window's edge is seen whole.
QImage paintAlone(const FlowSheet &sheet, const Label &label, const QColor &ground)
{
    QImage image(kClientWidth + 200, kClientHeight, QImage::Format_RGB32);
    image.fill(ground);
    QPainter painter(&image);
    SheetPainter(sheet).paintElement(painter, label);
    return image;
}

/// A table of the labels that stand on the sheet from the start, by name and index: every
/// caption of `n`, the title and the homepage label.
void addCaptionRows()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    for (int i = 0; i <= 41; ++i)
        QTest::addRow("n(%d)", i) << "n" << i;
    QTest::newRow("tai") << "tai" << -1;
    QTest::newRow("hp") << "hp" << -1;
}

/// The maximal runs of half-width characters in `text`, which a line break must never split.
QStringList halfWidthRuns(const QString &text)
{
    QStringList runs;
    QString run;
    for (QChar c : text) {
        if (isFullWidth(c) || c == QLatin1Char(' ')) {
            if (run.size() > 1)
                runs << run;
            run.clear();
        } else {
            run += c;
        }
    }
    if (run.size() > 1)
        runs << run;
    return runs;
}

} // namespace

class TestCaptions : public QObject {
    Q_OBJECT

public:
    static void initMain() { tarnim::test::drawOffscreenUnlessChosen(); }

private slots:
    void initTestCase();

    void captions_data();
    void captions();
    void facilityPointers_data();
    void facilityPointers();
    void oneCharacterPerLine_data();
    void oneCharacterPerLine();
    void aerationTankOnTwoLines();
    void autoSizeWidths_data();
    void autoSizeWidths();
    void wrappedTexts_data();
    void wrappedTexts();
    void insideTheWindow_data();
    void insideTheWindow();
    void noBackground_data();
    void noBackground();
    void explanationBoxStandsOnPink();
    void underlineInTextColour_data();
    void underlineInTextColour();

private:
    Label &label(const QString &name, int index) const;

    std::unique_ptr<StillSheet> m_still;
};

void TestCaptions::initTestCase()
{
    installFontSubstitutes();
    QVERIFY2(japaneseFontAvailable(), "the captions need a Japanese Gothic font (fonts-ipafont-gothic)");
    // Labels lay out their text when the sheet is built, so the font substitutes come first.
    m_still = std::make_unique<StillSheet>();
}

Label &TestCaptions::label(const QString &name, int index) const
{
    Element *element = m_still->sheet.find(name, index);
    if (!element || element->kind() != Kind::Label)
        qFatal("no label %s(%d)", qPrintable(name), index);
    return static_cast<Label &>(*element);
}

// Every caption says exactly what the table says, character for character; the holders
// that belong to no facility and the explanation box start empty.
void TestCaptions::captions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");

    QTest::newRow("n(0)") << "n" << 0 << QStringLiteral("下水流入ユルカ,ロクサ");
    QTest::newRow("n(1)") << "n" << 1 << QStringLiteral("下水流入ユルカ,メルテ,カナビ");
    QTest::newRow("n(2)") << "n" << 2 << QStringLiteral("第一沈砂池");
    QTest::newRow("n(3)") << "n" << 3 << QStringLiteral("第二沈砂池");
    QTest::newRow("n(4)") << "n" << 4 << QStringLiteral("し渣搬出");
    QTest::newRow("n(5)") << "n" << 5 << QStringLiteral("沈砂搬出");
    QTest::newRow("n(6)") << "n" << 6 << QStringLiteral("汚水ポンプ.");
    QTest::newRow("n(7)") << "n" << 7 << QStringLiteral("分水槽");
    QTest::newRow("n(8)") << "n" << 8 << QStringLiteral("最初沈殿池");
    QTest::newRow("n(9)") << "n" << 9 << QStringLiteral("２系");
    QTest::newRow("n(10)") << "n" << 10 << QStringLiteral("３系");
    QTest::newRow("n(11)") << "n" << 11 << QStringLiteral("４系");
    QTest::newRow("n(12)") << "n" << 12 << QStringLiteral("エアレーションタンク");
    QTest::newRow("n(13)") << "n" << 13 << QStringLiteral("ブロワ");
    QTest::newRow("n(14)") << "n" << 14 << QStringLiteral("最終沈殿池");
    QTest::newRow("n(15)") << "n" << 15 << QStringLiteral("塩素滅菌設備");
    QTest::newRow("n(16)") << "n" << 16 << QStringLiteral("混和池");
    QTest::newRow("n(17)") << "n" << 17 << QStringLiteral("重力濃縮槽");
    QTest::newRow("n(18)") << "n" << 18 << QStringLiteral("機械濃縮機");
    QTest::newRow("n(19)") << "n" << 19 << QStringLiteral("返送汚泥");
    QTest::newRow("n(20)") << "n" << 20 << QStringLiteral("余剰汚泥");
    QTest::newRow("n(21)") << "n" << 21 << QStringLiteral("放流");
    QTest::newRow("n(22)") << "n" << 22 << QStringLiteral("凝集剤注入");
    QTest::newRow("n(23)") << "n" << 23 << QStringLiteral("一次消化槽");
    QTest::newRow("n(24)") << "n" << 24 << QStringLiteral("二次消化槽");
    QTest::newRow("n(25)") << "n" << 25 << QStringLiteral("脱硫棟");
    QTest::newRow("n(26)") << "n" << 26 << QStringLiteral("ガスタンク");
    QTest::newRow("n(27)") << "n" << 27 << QStringLiteral("加温ボイラー");
    QTest::newRow("n(28)") << "n" << 28 << QStringLiteral("汚泥脱水機");
    QTest::newRow("n(29)") << "n" << 29 << QStringLiteral("汚泥乾燥機");
    QTest::newRow("n(30)") << "n" << 30 << QStringLiteral("凝集剤注入");
    QTest::newRow("n(31)") << "n" << 31 << QStringLiteral("乾燥汚泥搬出");
    QTest::newRow("n(32)") << "n" << 32 << QStringLiteral("堆肥舎");
    QTest::newRow("n(33)") << "n" << 33 << QStringLiteral("流入汚水、水処理系");
    QTest::newRow("n(34)") << "n" << 34 << QStringLiteral("生、活性汚泥");
    QTest::newRow("n(35)") << "n" << 35 << QStringLiteral("濃縮、消化、脱水汚泥");
    QTest::newRow("n(36)") << "n" << 36 << QStringLiteral("乾燥汚泥");
    QTest::newRow("n(37)") << "n" << 37 << QStringLiteral("消化ガス");
    QTest::newRow("n(38)") << "n" << 38 << QStringLiteral("蒸気");
    QTest::newRow("n(39)") << "n" << 39 << QStringLiteral("し渣");
    QTest::newRow("n(40)") << "n" << 40 << QStringLiteral("沈砂");
    QTest::newRow("n(41)") << "n" << 41 << QStringLiteral("二沈より");
    QTest::newRow("tai") << "tai" << -1 << QStringLiteral("ミルナ川流域下水道浄化センターフローシート");
    QTest::newRow("hp") << "hp" << -1 << QStringLiteral("homepage");
    // The hidden holders: a facility's explanation, the others empty.
    for (int index = 0; index < 32; ++index) {
        const char *text = tarnim::test::explanationOf(index);
        QTest::addRow("setu(%d)", index) << "setu" << index << (text ? QString::fromUtf8(text) : QString());
    }
    QTest::newRow("setumei") << "setumei" << -1 << QString();
}

void TestCaptions::captions()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QString, caption);

    QCOMPARE(label(name, index).caption(), caption);
}

// Exactly the 22 facility captions are underlined and show the question-mark pointer; the
// desulfurisation building asks for a pointer of its own but has none, and the homepage label
// shows its own.
void TestCaptions::facilityPointers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<int>("mousePointer");
    QTest::addColumn<PictureId>("icon");

    for (int i = 0; i <= 41; ++i) {
        const bool facility = isFacilityCaption(i);
        QTest::addRow("n(%d)", i) << "n" << i << facility << (facility || i == 25 ? 99 : 0)
                                  << (facility ? PictureId::FacilityPointer : PictureId::None);
    }
    QTest::newRow("tai") << "tai" << -1 << false << 0 << PictureId::None;
    QTest::newRow("hp") << "hp" << -1 << true << 99 << PictureId::HomepagePointer;
}

void TestCaptions::facilityPointers()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(bool, underline);
    QFETCH(int, mousePointer);
    QFETCH(PictureId, icon);

    const Label &caption = label(name, index);
    QCOMPARE(caption.font().underline, underline);
    QCOMPARE(caption.mousePointer(), toMousePointer(mousePointer));
    const PicturePtr expected = icon == PictureId::None ? nullptr : m_still->pictures.get(icon);
    QCOMPARE(caption.mouseIcon(), expected);
}

// The three narrow train captions stand one character above the other, digit over 系, and both
// lines lie inside the box.
void TestCaptions::oneCharacterPerLine_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("n(9)") << 9 << QStringList { QStringLiteral("２"), QStringLiteral("系") };
    QTest::newRow("n(10)") << 10 << QStringList { QStringLiteral("３"), QStringLiteral("系") };
    QTest::newRow("n(11)") << 11 << QStringList { QStringLiteral("４"), QStringLiteral("系") };
}

void TestCaptions::oneCharacterPerLine()
{
    QFETCH(int, index);
    QFETCH(QStringList, lines);

    const Label &caption = label(QStringLiteral("n"), index);
    const TextLayout &layout = caption.textLayout();
    QCOMPARE(layout.lines(), lines);
    QCOMPARE(layout.pitch(), 13);
    QVERIFY(layout.lines().size() * layout.pitch() <= caption.pixelBox().height());
}

// The aeration tank's caption is too wide for its box and takes exactly two lines, both inside.
void TestCaptions::aerationTankOnTwoLines()
{
    const Label &caption = label(QStringLiteral("n"), 12);
    const TextLayout &layout = caption.textLayout();
    QCOMPARE(layout.lines().size(), 2);
    QCOMPARE(layout.lines().join(QString()), QStringLiteral("エアレーションタンク"));
    QCOMPARE(layout.pitch(), 12);
    QVERIFY(layout.lines().size() * layout.pitch() <= caption.pixelBox().height());
    for (const QString &line : layout.lines())
        QVERIFY(QFontMetricsF(layout.font()).horizontalAdvance(line) <= caption.pixelBox().width());
}

// An AutoSize label takes its caption's one-line size and keeps its place. The table stores
// the size measured for "ＭＳ Ｐゴシック"; ours must come within a few pixels of it, and exactly
// one line high.
void TestCaptions::autoSizeWidths_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    QTest::newRow("n(13)") << "n" << 13 << 7980 << 540 << 525 << 180;
    QTest::newRow("n(15)") << "n" << 15 << 11340 << 540 << 1440 << 225;
    QTest::newRow("n(16)") << "n" << 16 << 12600 << 1140 << 720 << 225;
    QTest::newRow("n(21)") << "n" << 21 << 13620 << 1740 << 480 << 225;
    QTest::newRow("n(22)") << "n" << 22 << 8880 << 3060 << 1200 << 225;
    QTest::newRow("n(23)") << "n" << 23 << 5640 << 5220 << 1200 << 225;
    QTest::newRow("n(24)") << "n" << 24 << 8640 << 4980 << 1200 << 225;
    QTest::newRow("n(25)") << "n" << 25 << 10860 << 4260 << 720 << 225;
    QTest::newRow("n(26)") << "n" << 26 << 12060 << 4200 << 1035 << 225;
    QTest::newRow("n(27)") << "n" << 27 << 13500 << 4380 << 1305 << 225;
    QTest::newRow("n(28)") << "n" << 28 << 10260 << 7020 << 1200 << 225;
    QTest::newRow("n(29)") << "n" << 29 << 12240 << 6840 << 1200 << 225;
    QTest::newRow("n(30)") << "n" << 30 << 9960 << 6480 << 1200 << 225;
    QTest::newRow("n(31)") << "n" << 31 << 13380 << 7680 << 1440 << 225;
    QTest::newRow("n(32)") << "n" << 32 << 15540 << 7380 << 720 << 225;
    QTest::newRow("n(33)") << "n" << 33 << 13320 << 2400 << 2085 << 225;
    QTest::newRow("n(34)") << "n" << 34 << 13320 << 2820 << 1365 << 225;
    QTest::newRow("n(35)") << "n" << 35 << 13320 << 3240 << 2250 << 225;
    QTest::newRow("n(36)") << "n" << 36 << 13320 << 3660 << 960 << 225;
    QTest::newRow("n(37)") << "n" << 37 << 15840 << 2400 << 930 << 225;
    QTest::newRow("n(38)") << "n" << 38 << 15840 << 2760 << 480 << 225;
    QTest::newRow("n(39)") << "n" << 39 << 16080 << 3240 << 420 << 225;
    QTest::newRow("n(40)") << "n" << 40 << 16080 << 3660 << 480 << 225;
    QTest::newRow("n(41)") << "n" << 41 << 5760 << 600 << 765 << 195;
    QTest::newRow("tai") << "tai" << -1 << 5550 << 60 << 6165 << 315;
    QTest::newRow("hp") << "hp" << -1 << 16020 << 60 << 1125 << 240;
}

void TestCaptions::autoSizeWidths()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, width);
    QFETCH(int, height);

    const Label &caption = label(name, index);
    QVERIFY(caption.autoSize());
    const int storedPixels = toPixels(float(width));
    const int computedPixels = caption.textLayout().width();
    qInfo("%s: stored %d px, computed %d px (%+d)", QTest::currentDataTag(), storedPixels, computedPixels,
          computedPixels - storedPixels);
    QCOMPARE(caption.textLayout().lines(), QStringList { caption.caption() });
    QCOMPARE(caption.left(), float(left));
    QCOMPARE(caption.top(), float(top));
    QCOMPARE(caption.height(), float(height));
    QCOMPARE(caption.width(), float(computedPixels * kTwipsPerPixel));
    // NOTE: The stand-in face sets the title's kana and the Latin letters of "homepage" 18 and
    // 13 px wider than the table's sizes allow; the label condenses them into the stored room.
    QVERIFY2(std::abs(computedPixels - storedPixels) <= kAutoSizeTolerance,
             qPrintable(QStringLiteral("%1 px against %2 px stored").arg(computedPixels).arg(storedPixels)));
}

// Every caption, the title and the homepage label stand wholly inside the window, so none of
// them is cut at its edge.
void TestCaptions::insideTheWindow_data()
{
    addCaptionRows();
}

void TestCaptions::insideTheWindow()
{
    QFETCH(QString, name);
    QFETCH(int, index);

    const Label &caption = label(name, index);
    QRect text = caption.pixelBox();
    text.setWidth(std::min(text.width(), caption.textLayout().width()));
    QVERIFY2(QRect(0, 0, kClientWidth, kClientHeight).contains(text),
             qPrintable(QStringLiteral("text spans x %1..%2").arg(text.left()).arg(text.right())));
}

// No label paints its background: drawn over green, a label leaves no pixel of its back colour
// (pink for the captions, button face for the homepage label, pale cyan for the explanation box)
// and the green shows around its text.
void TestCaptions::noBackground_data()
{
    addCaptionRows();
    QTest::newRow("setumei") << "setumei" << -1;
}

void TestCaptions::noBackground()
{
    QFETCH(QString, name);
    QFETCH(int, index);

    StillSheet still;
    Label &shown = static_cast<Label &>(*still.sheet.find(name, index));
    if (name == QLatin1String("setumei")) {
        shown.setCaption(still.sheet.setu(14).caption());
        shown.setVisible(true);
    }
    QCOMPARE(shown.backStyle(), BackStyle::Transparent);

    const QColor green(0, 160, 0);
    const QImage image = paintAlone(still.sheet, shown, green);
    const QRect box = shown.pixelBox();
    const quint32 back = bgr(toQColor(shown.backColor()).rgb());
    int greenPixels = 0;
    int textPixels = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const quint32 pixel = pixelBgr(image, x, y);
            QVERIFY2(pixel != back, qPrintable(QStringLiteral("back colour at %1,%2").arg(x).arg(y)));
            if (pixel == bgr(green.rgb()))
                ++greenPixels;
            else
                ++textPixels;
        }
    }
    QVERIFY(textPixels > 0);
    QVERIFY(greenPixels > box.width() * box.height() / 5);
}

// Shown with the longest explanation, the box's text stands on the pink window inside its
// border: no pale cyan anywhere, pink between the strokes.
void TestCaptions::explanationBoxStandsOnPink()
{
    StillSheet still;
    Label &box = still.sheet.setumei();
    box.setCaption(still.sheet.setu(14).caption());
    box.setVisible(true);
    const QImage image = still.render();

    const QRect inside = box.pixelBox().adjusted(1, 1, -1, -1);
    int pink = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const quint32 pixel = pixelBgr(image, x, y);
            QVERIFY(pixel != box.backColor());
            pink += pixel == kPink ? 1 : 0;
        }
    }
    QVERIFY(pink > inside.width() * inside.height() / 2);
}

// The underline is drawn in the text colour, under the whole caption: cyan under the homepage
// label, button text under the facility captions. Captions without underline have no such
// stroke.
void TestCaptions::underlineInTextColour_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("underlined");

    QTest::newRow("hp") << "hp" << -1 << true;
    QTest::newRow("n(2)") << "n" << 2 << true;
    QTest::newRow("n(15)") << "n" << 15 << true;
    QTest::newRow("n(29)") << "n" << 29 << true;
    QTest::newRow("tai") << "tai" << -1 << false;
    QTest::newRow("n(16)") << "n" << 16 << false;
    QTest::newRow("n(33)") << "n" << 33 << false;
}

void TestCaptions::underlineInTextColour()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(bool, underlined);

    const Label &caption = label(name, index);
    const QImage image = paintAlone(m_still->sheet, caption, toQColor(kPink));
    const int textWidth = caption.textLayout().width();
    const int run = longestRun(image, caption.pixelBox(), toQColor(caption.foreColor()));
    qInfo("%s: longest run in the text colour %d px of %d px text", QTest::currentDataTag(), run, textWidth);
    if (underlined)
        QVERIFY(run >= textWidth * 9 / 10);
    else
        QVERIFY(run < textWidth / 2);
}

// Every caption in a box of its own and every explanation in the explanation box wraps as a
// Japanese reader expects: no wrapped line begins with a closing mark or ends with an opening
// one, no half-width run such as "70,000m3" is split, every character is kept, and the lines,
// one font size apart, stay inside the box. An explanation takes at most seven lines.
void TestCaptions::wrappedTexts_data()
{
    QTest::addColumn<int>("caption");     ///< Index of the caption `n`, or -1.
    QTest::addColumn<int>("explanation"); ///< Index of the text holder `setu` shown in the box, or -1.

    for (int i = 0; i <= 41; ++i) {
        if (!label(QStringLiteral("n"), i).autoSize())
            QTest::addRow("n(%d)", i) << i << -1;
    }
    for (const tarnim::test::Explanation &explanation : tarnim::test::kExplanations)
        QTest::addRow("setu(%d), %s", explanation.index, explanation.facility) << -1 << explanation.index;
}

void TestCaptions::wrappedTexts()
{
    QFETCH(int, caption);
    QFETCH(int, explanation);
    // Written out here, not taken from the program: the marks of each kind, full-width and
    // half-width.
    const QString closing = QStringLiteral("。、，．）」』】］・：；？！｡｣､･,.)]:;?!");
    const QString opening = QStringLiteral("（「『【［｢([");

    StillSheet still;
    Label &label = explanation < 0 ? still.sheet.n(caption) : still.sheet.setumei();
    if (explanation >= 0)
        label.setCaption(still.sheet.setu(explanation).caption());
    const TextLayout &layout = label.textLayout();
    const QStringList &lines = layout.lines();
    const int border = label.borderStyle() == BorderStyle::Solid ? 1 : 0;
    const QRect room = label.pixelBox().adjusted(border, border, -border, -border);
    qInfo("%s", qPrintable(lines.join(QLatin1Char('/'))));

    QCOMPARE(lines.join(QString()), label.caption());
    // NOTE: With the stand-in face the second inflow would need a fourth line and the sewage
    // pump's "プ." a second one; the label condenses their letters until the box holds them.
    QVERIFY(lines.size() * layout.pitch() <= room.height());
    if (explanation >= 0) {
        QCOMPARE(layout.pitch(), 19);
        QVERIFY2(lines.size() <= 7, qPrintable(QStringLiteral("%1 lines").arg(lines.size())));
    }
    const QFontMetricsF metrics(layout.font());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A single character stands on its line even where it is a shade wider ("系", bold).
        QVERIFY2(lines[i].size() == 1 || metrics.horizontalAdvance(lines[i]) <= room.width(), qPrintable(lines[i]));
        QVERIFY2(i == 0 || !closing.contains(lines[i].front()), qPrintable(QStringLiteral("line %1 begins with a closing mark").arg(i + 1)));
        QVERIFY2(i + 1 == lines.size() || !opening.contains(lines[i].back()), qPrintable(QStringLiteral("line %1 ends with an opening mark").arg(i + 1)));
    }
    for (const QString &run : halfWidthRuns(label.caption())) {
        const bool whole = std::any_of(lines.cbegin(), lines.cend(), [&](const QString &line) { return line.contains(run); });
        QVERIFY2(whole, qPrintable(run));
    }
}

QTEST_MAIN(TestCaptions)
#include "tst_captions.moc"
