// The built-in catalogue: its tables are typed in by hand, so most tests check
// invariants that a slipped value would break (counts, forms of the texts,
// agreement between fields) rather than repeating every row; a few records are
// compared whole where other parts of the program depend on them.

#include "catalogue/Catalogue.h"

#include <QRegularExpression>
#include <QtTest>

#include <functional>

using namespace basCommon;

namespace {

// Tests the camera and lens tables and their lookups after InitCameraTable and InitLensTable fill
// them. initTestCase first confirms the tables start out default and find nothing, then fills them
// once, so every later slot reads the same content. Helpers turn records into forms that compare
// in one step: record joins the fields with "|", texts lists the string fields, and
// filledCameraSlots skips slots whose model name is empty. checkForms matches each field of a
// record against an anchored pattern from a TextForm table and reports the model, field and text
// that failed. The vector here lists the camera slots that must stay empty.
const std::vector<int> UnfilledCameraSlots{3, 19, 30, 31, 35};

// Fields follow the order of the header comment above the camera record rows; numbers are turned
// into text so a whole record compares as one string, and a mismatch shows both texts.
QString record(const CameraSpec &c)
{
    return QStringList{c.ModelName, c.CameraType, QString::number(c.CcdFormat),
                       c.FocalMin, c.FocalMax, QString::number(c.PixelsH),
                       QString::number(c.PixelsV), c.PixelsTotal, c.MinIllumColor,
                       c.MinIllumBW, c.MinIllumF, c.SensUp, c.ApertureWide,
                       c.ApertureTele, c.MinObjDistance}
        .join(u'|');
}

// An empty MinObjDistance leaves the string ending in "|", as in "KT-GF01|3|9.0|9.0|F1.2|-|".
QString record(const LensSpec &l)
{
    return QStringList{l.ModelName, QString::number(l.CcdFormat), l.FocalMin, l.FocalMax,
                       l.ApertureWide, l.ApertureTele, l.MinObjDistance}
        .join(u'|');
}

// The slot must lie in 0..upperIndex; the cast only changes it to the index type.
const CameraSpec &camera(int slot) { return Cameras[static_cast<std::size_t>(slot)]; }
const LensSpec &lens(int slot) { return Lenses[static_cast<std::size_t>(slot)]; }

// A slot counts as filled by its model name alone; onlyTheFiveUnusedCameraSlotsStayEmpty checks
// that every slot with an empty name is default in all fields.
std::vector<int> filledCameraSlots()
{
    std::vector<int> slotList;
    for (int i = 0; i <= upperIndex(Cameras); ++i) {
        if (!camera(i).ModelName.isEmpty())
            slotList.push_back(i);
    }
    return slotList;
}

QStringList cameraNames(const std::vector<int> &slotList)
{
    QStringList names;
    for (int slot : slotList)
        names << camera(slot).ModelName;
    return names;
}

// Names come back in slot order, so comparing with a list also checks the order.
QStringList cameraNamesWhere(const std::function<bool(const CameraSpec &)> &test)
{
    QStringList names;
    for (int slot : filledCameraSlots()) {
        if (test(camera(slot)))
            names << camera(slot).ModelName;
    }
    return names;
}

// The whole text must be "F", digits, a point and digits: "F1.4" and "F0.95" match, while "F2" and
// "-" do not.
bool isFNumber(const QString &text)
{
    static const QRegularExpression fNumber(QRegularExpression::anchoredPattern(R"(F\d+\.\d+)"));
    return fNumber.match(text).hasMatch();
}

// The numeric value of a focal length; a text that is no plain number fails
// the test that asks.
double millimetres(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    // NaN makes every > comparison false, so a text such as "-" fails both "> 0" and "FocalMax >
    // FocalMin" where the tests use this.
    return ok ? value : qQNaN();
}

// Only the QString fields are listed; CcdFormat, PixelsH and PixelsV are numbers and are left out.
QStringList texts(const CameraSpec &c)
{
    return {c.ModelName, c.CameraType, c.FocalMin, c.FocalMax, c.PixelsTotal,
            c.MinIllumColor, c.MinIllumBW, c.MinIllumF, c.SensUp, c.ApertureWide,
            c.ApertureTele, c.MinObjDistance};
}

QStringList texts(const LensSpec &l)
{
    return {l.ModelName, l.FocalMin, l.FocalMax, l.ApertureWide, l.ApertureTele,
            l.MinObjDistance};
}

template <typename Record>
struct TextForm {
    const char *field;
    // The captureless lambdas in the form tables convert to this plain function pointer.
    QString (*value)(const Record &);
    const char *pattern; // the whole text must match
};

template <typename Record, std::size_t N>
void checkForms(const Record &entry, const TextForm<Record> (&forms)[N])
{
    for (const TextForm<Record> &form : forms) {
        // anchoredPattern makes an alternation such as "BOX|DOME|PTZ" match the whole text only,
        // so "BOXES" fails.
        const QRegularExpression re(QRegularExpression::anchoredPattern(QLatin1String(form.pattern)));
        const QString text = form.value(entry);
        // A failing QVERIFY2 returns from this helper only, not from the test, so each caller
        // checks QTest::currentTestFailed itself.
        QVERIFY2(re.match(text).hasMatch(),
                 qPrintable(QStringLiteral("%1 %2 = \"%3\"")
                                .arg(entry.ModelName, QLatin1String(form.field), text)));
    }
}

// No sign and no leading point: "3.8", "0" and "114.0" match, while "-1" and ".5" do not.
constexpr const char *Number = R"(\d+(\.\d+)?)";
// The "-" alternative marks a value that the model lacks.
constexpr const char *NumberOrDash = R"(\d+(\.\d+)?|-)";
constexpr const char *FNumber = R"(F\d+\.\d+)";
constexpr const char *FNumberOrDash = R"(F\d+\.\d+|-)";

} // namespace

class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void eachTableReportsItsUpperIndex();
    void fillingAgainLeavesTheSameContent();
    void onlyTheFiveUnusedCameraSlotsStayEmpty();

    void typeListsFollowSlotOrder_data();
    void typeListsFollowSlotOrder();
    void camerasOfEachFormatAreTheListedModels_data();
    void camerasOfEachFormatAreTheListedModels();
    void lensesOfFormatFollowSlotOrder_data();
    void lensesOfFormatFollowSlotOrder();

    void lookupFindsTheFirstExactMatchOnly_data();
    void lookupFindsTheFirstExactMatchOnly();
    void everyModelNameIsUniqueAndFindsItsOwnSlot();

    void camerasWithoutBuiltInLensAreTheFifteenBoxModels();
    void builtInLensesRunFromWideToTele();
    void fixedFocalLensesAreExactlyThoseNamedKtGf();
    void everyCameraTextIsWellFormed();
    void everyLensTextIsWellFormed();
    void noTextHasOuterBlanksOrNonAsciiCharacters();
    void pixelsTotalIsTheProductInMillionsExceptForKtM10();

    void cameraRecordsHoldTheirValuesAsWritten_data();
    void cameraRecordsHoldTheirValuesAsWritten();
    void lensRecordsHoldTheirValuesAsWritten_data();
    void lensRecordsHoldTheirValuesAsWritten();
};

void TestCatalogue::initTestCase()
{
    // Before filling, every slot is empty and nothing is found, not even by the
    // empty texts that the unused slots hold.
    for (const CameraSpec &c : Cameras)
        QVERIFY(c == CameraSpec{});
    for (const LensSpec &l : Lenses)
        QVERIFY(l == LensSpec{});
    QCOMPARE(findCamera(QString()), -1);
    QCOMPARE(findLens(QString()), -1);
    QVERIFY(camerasOfType(QString()).empty());
    QVERIFY(lensesOfFormat(0).empty());

    // Filling happens once here, so every test slot below runs on the filled tables.
    InitCameraTable();
    InitLensTable();
}

void TestCatalogue::eachTableReportsItsUpperIndex()
{
    // upperIndex is the last valid slot: 41 camera slots (0 to 40) and 12 lens slots (0 to 11).
    QCOMPARE(upperIndex(Cameras), 40);
    QCOMPARE(upperIndex(Lenses), 11);
}

void TestCatalogue::fillingAgainLeavesTheSameContent()
{
    // Full copies are taken before refilling; == then compares every record of both tables.
    const auto cameras = Cameras;
    const auto lenses = Lenses;
    InitCameraTable();
    InitLensTable();
    QVERIFY(Cameras == cameras);
    QVERIFY(Lenses == lenses);
}

void TestCatalogue::onlyTheFiveUnusedCameraSlotsStayEmpty()
{
    std::vector<int> empty;
    // Each slot with an empty name must equal a default record, and these slots must be exactly 3,
    // 19, 30, 31 and 35, leaving 36 models.
    for (int i = 0; i <= upperIndex(Cameras); ++i) {
        if (camera(i).ModelName.isEmpty()) {
            empty.push_back(i);
            QVERIFY2(camera(i) == CameraSpec{}, qPrintable(QString::number(i)));
        }
    }
    QCOMPARE(empty, UnfilledCameraSlots);

    // No lens slot is unused.
    for (const LensSpec &l : Lenses)
        QVERIFY(!l.ModelName.isEmpty());
}

void TestCatalogue::typeListsFollowSlotOrder_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("names");

    // 17 box, 11 dome and 8 PTZ models add up to the 36 filled camera slots.
    QTest::newRow("BOX") << "BOX"
                         << QStringList{"KT-M01", "KT-M02", "KT-M03", "KT-M04", "KT-M05",
                                        "KT-M06", "KT-M07", "KT-M08", "KT-M09", "KT-M10",
                                        "KT-M11 full scan", "KT-M11 partial scan", "KT-M12",
                                        "KT-M13", "KT-M29", "KT-M32", "KT-M33"};
    QTest::newRow("DOME") << "DOME"
                          << QStringList{"KT-M14", "KT-M15", "KT-M16", "KT-M17", "KT-M18",
                                         "KT-M19", "KT-M28", "KT-M30", "KT-M31", "KT-M34",
                                         "KT-M35"};
    QTest::newRow("PTZ") << "PTZ"
                         << QStringList{"KT-M20", "KT-M21", "KT-M22", "KT-M23", "KT-M24",
                                        "KT-M25", "KT-M26", "KT-M27"};
    // The type must match exactly: case and a trailing blank both make the list empty.
    QTest::newRow("type in small letters") << "box" << QStringList{};
    QTest::newRow("type with a trailing blank") << "BOX " << QStringList{};
    QTest::newRow("empty type, which the unused slots hold") << "" << QStringList{};
}

void TestCatalogue::typeListsFollowSlotOrder()
{
    QFETCH(QString, type);
    QFETCH(QStringList, names);

    QCOMPARE(cameraNames(camerasOfType(type)), names);
}

void TestCatalogue::camerasOfEachFormatAreTheListedModels_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QStringList>("names");

    // 2 + 19 + 15 = 36, so every filled camera has one of the three formats.
    QTest::newRow("1/2 type") << 2 << QStringList{"KT-M08", "KT-M09"};
    QTest::newRow("1/3 type") << 3
                              << QStringList{"KT-M02", "KT-M03", "KT-M04", "KT-M05", "KT-M06",
                                             "KT-M07", "KT-M10", "KT-M11 full scan", "KT-M12",
                                             "KT-M13", "KT-M14", "KT-M15", "KT-M18", "KT-M28",
                                             "KT-M29", "KT-M32", "KT-M33", "KT-M34", "KT-M35"};
    QTest::newRow("1/4 type") << 4
                              << QStringList{"KT-M01", "KT-M11 partial scan", "KT-M16", "KT-M17",
                                             "KT-M19", "KT-M20", "KT-M21", "KT-M22", "KT-M23",
                                             "KT-M24", "KT-M25", "KT-M26", "KT-M27", "KT-M30",
                                             "KT-M31"};
}

void TestCatalogue::camerasOfEachFormatAreTheListedModels()
{
    QFETCH(int, format);
    QFETCH(QStringList, names);

    const QStringList found =
        cameraNamesWhere([format](const CameraSpec &c) { return c.CcdFormat == format; });
    // The counts are compared first, so a missing or extra model fails with two numbers before the
    // lists are compared.
    QCOMPARE(found.size(), names.size());
    QCOMPARE(found, names);
}

void TestCatalogue::lensesOfFormatFollowSlotOrder_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<std::vector<int>>("expected");

    // Nine 1/3-type lenses and three 1/2-type lenses make up all 12, and no lens fits the 1/4
    // type.
    QTest::newRow("1/3 type") << 3 << std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 11};
    QTest::newRow("1/2 type") << 2 << std::vector<int>{8, 9, 10};
    QTest::newRow("1/4 type has no lens") << 4 << std::vector<int>{};
    // Format 0, held by the unused camera slots, finds no lens.
    QTest::newRow("an unused camera slot's 0") << 0 << std::vector<int>{};
}

void TestCatalogue::lensesOfFormatFollowSlotOrder()
{
    QFETCH(int, format);
    QFETCH(std::vector<int>, expected);

    QCOMPARE(lensesOfFormat(static_cast<qint16>(format)), expected);
}

void TestCatalogue::lookupFindsTheFirstExactMatchOnly_data()
{
    QTest::addColumn<bool>("inLenses");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("slot");

    QTest::newRow("first camera") << false << "KT-M01" << 0;
    QTest::newRow("last camera") << false << "KT-M35" << 40;
    // The lookup goes by name alone, so KT-M03 finds its own slot 2 even though its other values
    // match slots 1 and 4.
    QTest::newRow("KT-M03, same values as slots 1 and 4") << false << "KT-M03" << 2;
    // Slot 3 is unused, so KT-M04 sits in slot 4.
    QTest::newRow("KT-M04, after an unused slot") << false << "KT-M04" << 4;
    QTest::newRow("KT-M11 full scan") << false << "KT-M11 full scan" << 11;
    QTest::newRow("KT-M11 partial scan") << false << "KT-M11 partial scan" << 12;
    // There is no prefix matching: "KT-M11" matches neither scan variant.
    QTest::newRow("KT-M11 alone") << false << "KT-M11" << -1;
    QTest::newRow("camera name in small letters") << false << "kt-m01" << -1;
    QTest::newRow("camera name with a leading blank") << false << " KT-M01" << -1;
    QTest::newRow("camera name with a trailing blank") << false << "KT-M01 " << -1;
    QTest::newRow("empty camera key") << false << "" << -1;
    // Each lookup searches its own table only.
    QTest::newRow("lens name among cameras") << false << "KT-GH01" << -1;

    QTest::newRow("first lens") << true << "KT-GF01" << 0;
    QTest::newRow("KT-GH01") << true << "KT-GH01" << 3;
    QTest::newRow("KT-GH05, same values as KT-GH01") << true << "KT-GH05" << 7;
    QTest::newRow("last lens") << true << "KT-GH09" << 11;
    QTest::newRow("lens name in small letters") << true << "kt-gh01" << -1;
    QTest::newRow("lens name with a trailing blank") << true << "KT-GH01 " << -1;
    QTest::newRow("empty lens key") << true << "" << -1;
    QTest::newRow("camera name among lenses") << true << "KT-M01" << -1;
}

void TestCatalogue::lookupFindsTheFirstExactMatchOnly()
{
    QFETCH(bool, inLenses);
    QFETCH(QString, key);
    QFETCH(int, slot);

    // inLenses picks the table; a key that finds no slot expects -1.
    QCOMPARE(inLenses ? findLens(key) : findCamera(key), slot);
}

void TestCatalogue::everyModelNameIsUniqueAndFindsItsOwnSlot()
{
    // A repeated name would send the later slot's lookup to the earlier one.
    for (int slot : filledCameraSlots())
        QCOMPARE(findCamera(camera(slot).ModelName), slot);
    for (int slot = 0; slot <= upperIndex(Lenses); ++slot)
        QCOMPARE(findLens(lens(slot).ModelName), slot);
}

void TestCatalogue::camerasWithoutBuiltInLensAreTheFifteenBoxModels()
{
    // FocalMin "0" marks a camera without a built-in lens.
    const QStringList withoutLens =
        cameraNamesWhere([](const CameraSpec &c) { return c.FocalMin == "0"; });
    QCOMPARE(withoutLens,
             (QStringList{"KT-M02", "KT-M03", "KT-M04", "KT-M05", "KT-M06", "KT-M08", "KT-M09",
                          "KT-M10", "KT-M11 full scan", "KT-M11 partial scan", "KT-M12",
                          "KT-M13", "KT-M29", "KT-M32", "KT-M33"}));

    // Such a camera has no lens data at all: FocalMax "0", and "-" for both apertures and the
    // distance.
    for (const QString &name : withoutLens) {
        const CameraSpec &c = camera(findCamera(name));
        QCOMPARE(QStringList({c.FocalMax, c.ApertureWide, c.ApertureTele, c.MinObjDistance}),
                 QStringList({"0", "-", "-", "-"}));
    }
}

void TestCatalogue::builtInLensesRunFromWideToTele()
{
    const QStringList fixedFocal =
        cameraNamesWhere([](const CameraSpec &c) { return c.FocalMax == "-"; });
    // FocalMax "-" marks a fixed focal length, which KT-M30 alone has.
    QCOMPARE(fixedFocal, QStringList{"KT-M30"});

    for (int slot : filledCameraSlots()) {
        const CameraSpec &c = camera(slot);
        // Cameras without a lens were checked in the test above.
        if (c.FocalMin == "0")
            continue;
        const QByteArray name = c.ModelName.toLatin1();
        // millimetres returns NaN for a text that is no number, and NaN > 0 is false, so a
        // non-numeric focal length fails here too.
        QVERIFY2(millimetres(c.FocalMin) > 0, name.constData());
        QVERIFY2(isFNumber(c.ApertureWide), name.constData());
        QVERIFY2(c.MinObjDistance != "-", name.constData());
        // A fixed focal length has no tele aperture. A zoom's tele end must exceed its wide end,
        // as with 3.8 to 83.4 for KT-M01.
        if (c.FocalMax == "-") {
            QCOMPARE(c.ApertureTele, "-");
        } else {
            QVERIFY2(millimetres(c.FocalMax) > millimetres(c.FocalMin), name.constData());
            QVERIFY2(isFNumber(c.ApertureTele), name.constData());
        }
    }
}

void TestCatalogue::fixedFocalLensesAreExactlyThoseNamedKtGf()
{
    for (const LensSpec &l : Lenses) {
        const QByteArray name = l.ModelName.toLatin1();
        // This is a substring match, so "KT-GF" anywhere in the name selects the fixed-focal
        // branch.
        if (l.ModelName.contains("KT-GF")) {
            // FocalMax and FocalMin are compared as texts, so "9.0" and "9" would differ.
            QCOMPARE(l.FocalMax, l.FocalMin);
            QCOMPARE(l.ApertureTele, "-");
            // A fixed-focal lens stores no minimum distance, while a zoom must store one.
            QVERIFY2(l.MinObjDistance.isEmpty(), name.constData());
        } else {
            QVERIFY2(millimetres(l.FocalMax) > millimetres(l.FocalMin), name.constData());
            QVERIFY2(isFNumber(l.ApertureTele), name.constData());
            QVERIFY2(!l.MinObjDistance.isEmpty(), name.constData());
        }
    }
}

void TestCatalogue::everyCameraTextIsWellFormed()
{
    // PixelsTotal takes exactly one digit, a point and two digits, as in "0.44". SensUp takes a
    // whole number from 1 up followed by "x", as in "32x", or "-".
    static const TextForm<CameraSpec> forms[] = {
        {"CameraType", [](const CameraSpec &c) { return c.CameraType; }, "BOX|DOME|PTZ"},
        {"FocalMin", [](const CameraSpec &c) { return c.FocalMin; }, Number},
        {"FocalMax", [](const CameraSpec &c) { return c.FocalMax; }, NumberOrDash},
        {"PixelsTotal", [](const CameraSpec &c) { return c.PixelsTotal; }, R"(\d\.\d\d)"},
        {"MinIllumColor", [](const CameraSpec &c) { return c.MinIllumColor; }, Number},
        {"MinIllumBW", [](const CameraSpec &c) { return c.MinIllumBW; }, NumberOrDash},
        {"MinIllumF", [](const CameraSpec &c) { return c.MinIllumF; }, FNumber},
        {"SensUp", [](const CameraSpec &c) { return c.SensUp; }, R"([1-9]\d*x|-)"},
        {"ApertureWide", [](const CameraSpec &c) { return c.ApertureWide; }, FNumberOrDash},
        {"ApertureTele", [](const CameraSpec &c) { return c.ApertureTele; }, FNumberOrDash},
        {"MinObjDistance", [](const CameraSpec &c) { return c.MinObjDistance; }, NumberOrDash},
    };
    // The test stops at the first record with a bad field, since a failure inside checkForms
    // leaves this loop running.
    for (int slot : filledCameraSlots()) {
        checkForms(camera(slot), forms);
        if (QTest::currentTestFailed())
            return;
        // PixelsH and PixelsV are numbers, so they are checked here rather than by a pattern.
        QVERIFY(camera(slot).PixelsH > 0 && camera(slot).PixelsV > 0);
    }
}

void TestCatalogue::everyLensTextIsWellFormed()
{
    // The distance pattern has an empty alternative, so a fixed-focal lens's empty distance passes
    // while "-" fails.
    static const TextForm<LensSpec> forms[] = {
        {"FocalMin", [](const LensSpec &l) { return l.FocalMin; }, Number},
        {"FocalMax", [](const LensSpec &l) { return l.FocalMax; }, Number},
        {"ApertureWide", [](const LensSpec &l) { return l.ApertureWide; }, FNumber},
        {"ApertureTele", [](const LensSpec &l) { return l.ApertureTele; }, FNumberOrDash},
        {"MinObjDistance", [](const LensSpec &l) { return l.MinObjDistance; }, R"(\d+\.\d+|)"},
    };
    for (const LensSpec &l : Lenses) {
        checkForms(l, forms);
        // The loop stops early the same way as for cameras.
        if (QTest::currentTestFailed())
            return;
    }
}

void TestCatalogue::noTextHasOuterBlanksOrNonAsciiCharacters()
{
    // The texts of the filled cameras and of every lens are checked together.
    QStringList all;
    for (int slot : filledCameraSlots())
        all << texts(camera(slot));
    for (const LensSpec &l : Lenses)
        all << texts(l);

    for (const QString &text : all) {
        const QByteArray shown = QStringLiteral("\"%1\"").arg(text).toUtf8();
        QVERIFY2(text == text.trimmed(), shown.constData());
        // Only printable ASCII, from space to tilde; a tab, a non-breaking space or an accented
        // letter fails.
        for (QChar ch : text)
            QVERIFY2(ch.unicode() >= 0x20 && ch.unicode() < 0x7f, shown.constData());
    }
}

void TestCatalogue::pixelsTotalIsTheProductInMillionsExceptForKtM10()
{
    for (int slot : filledCameraSlots()) {
        const CameraSpec &c = camera(slot);
        // The product is rounded to two places: 752 × 582 = 437664 gives "0.44", and 1296 × 966 =
        // 1251936 gives "1.25".
        const QString product =
            QString::number(double(c.PixelsH) * double(c.PixelsV) / 1e6, 'f', 2);
        // KT-M10's 752 × 582 also gives "0.44", but the table stores "0.45"; both are pinned, so a
        // change to either shows up.
        if (c.ModelName == "KT-M10") {
            QCOMPARE(product, "0.44");
            QCOMPARE(c.PixelsTotal, "0.45");
        } else {
            QVERIFY2(c.PixelsTotal == product,
                     qPrintable(QStringLiteral("%1: %2 x %3 stored as %4")
                                    .arg(c.ModelName)
                                    .arg(c.PixelsH)
                                    .arg(c.PixelsV)
                                    .arg(c.PixelsTotal)));
        }
    }
}

void TestCatalogue::cameraRecordsHoldTheirValuesAsWritten_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("fields");

    // ModelName|CameraType|CcdFormat|FocalMin|FocalMax|PixelsH|PixelsV|PixelsTotal|
    // MinIllumColor|MinIllumBW|MinIllumF|SensUp|ApertureWide|ApertureTele|MinObjDistance
    QTest::newRow("KT-M01, a box camera with a built-in zoom")
        << 0 << "KT-M01|BOX|4|3.8|83.4|752|582|0.44|1.0|0.06|F1.6|32x|F1.6|F3.0|1.6";
    // KT-M10 stores colour illumination "0" and a total of "0.45".
    QTest::newRow("KT-M10, stored total and colour illumination 0")
        << 10 << "KT-M10|BOX|3|0|0|752|582|0.45|0|0.08|F1.4|-|-|-|-";
    QTest::newRow("KT-M11 full scan")
        << 11 << "KT-M11 full scan|BOX|3|0|0|1296|966|1.25|1.0|0.06|F1.4|6x|-|-|-";
    QTest::newRow("KT-M11 partial scan")
        << 12 << "KT-M11 partial scan|BOX|4|0|0|960|720|0.69|1.0|0.06|F1.4|32x|-|-|-";
    // Slot numbers skip the unused slots and count both KT-M11 entries, so KT-M13 sits in slot 14
    // and KT-M20 in slot 22.
    QTest::newRow("KT-M13, 753 pixels across")
        << 14 << "KT-M13|BOX|3|0|0|753|582|0.44|0.8|0.10|F1.4|32x|-|-|-";
    QTest::newRow("KT-M20, tele end 114.0")
        << 22 << "KT-M20|PTZ|4|3.8|114.0|752|582|0.44|0.5|0.04|F1.4|32x|F1.4|F3.6|1.5";
    // KT-M30 has "-" for FocalMax, ApertureTele and SensUp.
    QTest::newRow("KT-M30, fixed focal length")
        << 34 << "KT-M30|DOME|4|2.5|-|752|582|0.44|1.2|0.90|F2.0|-|F2.0|-|1.2";
    QTest::newRow("KT-M35, last slot")
        << 40 << "KT-M35|DOME|3|3.8|8.0|976|582|0.57|0.3|0.04|F1.4|32x|F1.4|F1.4|1.2";
}

void TestCatalogue::cameraRecordsHoldTheirValuesAsWritten()
{
    QFETCH(int, slot);
    QFETCH(QString, fields);

    // One string comparison covers all fifteen fields, and a mismatch shows the whole expected and
    // actual record.
    QCOMPARE(record(camera(slot)), fields);
}

void TestCatalogue::lensRecordsHoldTheirValuesAsWritten_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("fields");

    // ModelName|CcdFormat|FocalMin|FocalMax|ApertureWide|ApertureTele|MinObjDistance
    QTest::newRow("KT-GF01, fixed focal, empty distance") << 0 << "KT-GF01|3|9.0|9.0|F1.2|-|";
    // Both apertures and the distance are filled for this zoom lens, unlike the empty distance of
    // KT-GF01 above.
    QTest::newRow("KT-GH02, the lens named by its slot") << 4 << "KT-GH02|3|2.8|6.0|F1.4|F2.1|1.2";
    QTest::newRow("KT-GH03, tele end 90.0") << 5 << "KT-GH03|3|6.0|90.0|F1.6|F2.6|2.0";
    QTest::newRow("KT-GH08, 1/2 type") << 10 << "KT-GH08|2|6.0|12.0|F1.4|F1.4|0.3";
    // F0.95 has two decimals, which the FNumber pattern still accepts.
    QTest::newRow("KT-GH09, F0.95") << 11 << "KT-GH09|3|2.8|8.0|F0.95|F1.7|0.3";
}

void TestCatalogue::lensRecordsHoldTheirValuesAsWritten()
{
    QFETCH(int, slot);
    QFETCH(QString, fields);

    QCOMPARE(record(lens(slot)), fields);
}

// QTEST_APPLESS_MAIN creates no application object, which is enough because these tests build no
// widgets.
QTEST_APPLESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
