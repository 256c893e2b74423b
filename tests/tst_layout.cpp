// The window as it is built and first shown: which controls exist under which
// names, their captions, places and sizes, how they look and stack, the focus
// order, and the equipment panel's start-up state.

#include "WindowFixture.h"

#include "toolkit/Rule.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest>

#include <map>
#include <set>

namespace {

// Every name of the window with the indexes of its members; an empty set for
// a control that is not in a group.
const std::map<QString, std::set<int>> &controlNames()
{
    // The table is built once, on the first call, by the lambda that runs right away. It holds 45
    // single controls and 15 groups, 60 names in all, and the first test relies on that count.
    // Because keys are unique, a name written twice keeps only its last set and the total falls
    // below 60.
    static const std::map<QString, std::set<int>> names = [] {
        std::map<QString, std::set<int>> n;
        for (const char *single :
             {"Txtillumination_M0", "Txt_F0", "Txt_F1", "TxtWandL_W", "TxtWandL_H", "TxtWandL_L", "Txt_L_f",
              "Txt_L_W", "Txt_L_H", "Txt_ang_f", "Txt_ang_L", "Label3", "lblillumination_M1", "Lblccd",
              "LBLMinillumination", "LBLSensUp", "LBL_Focallength", "LBL_ApertureRatio", "LBL_minobj", "Lblfmax",
              "Lblfmin", "LblPic_a", "LblPic_b", "LblPic_ab", "Line2", "Line3", "Line5", "Line6", "Line7", "Line8",
              "Line9", "Line10", "Line11", "Line12", "Fraillumination", "Frame2", "Frame1", "FraAngle",
              "FraCameraSlect", "FraCameraType", "FraLens", "LstCamera", "LstLens", "ChkCameraSelect", "Image1"})
            n[QString::fromLatin1(single)] = {};
        // A group's set lists exactly the indexes that must exist. Gaps are deliberate: Label1 has
        // only 2 and 3, and Line4 lacks 2. The group test compares these sets for equality, so a
        // stray or missing member fails it.
        n[QStringLiteral("Label1")] = {2, 3};
        n[QStringLiteral("Label2")] = {2};
        n[QStringLiteral("Label4")] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
        // In these row groups, index 0 is the row heading (for example lbl_f_4(0) reads "1/4type")
        // and index 1 is the computed value.
        for (const char *pair : {"lbl_f_4", "lbl_f_3", "lbl_f_2", "lbl_L_4", "Lbl_L3", "lbl_L_2"})
            n[QString::fromLatin1(pair)] = {0, 1};
        // The angle rows have a heading at index 0 and six value cells at indexes 1 to 6.
        for (const char *row : {"Lbl_angle_4", "Lbl_angle_3", "Lbl_angle_2"})
            n[QString::fromLatin1(row)] = {0, 1, 2, 3, 4, 5, 6};
        n[QStringLiteral("Line1")] = {0};
        n[QStringLiteral("Line4")] = {0, 1, 3, 4, 5, 6};
        n[QStringLiteral("OptCameraType")] = {0, 1, 2};
        return n;
    }();
    return names;
}

// These are the base names whose members are values rather than headings. valueLabelNames expands
// them into concrete control names.
const QStringList ValueRows{"lbl_f_4", "lbl_f_3", "lbl_f_2", "lbl_L_4", "Lbl_L3", "lbl_L_2"};
const QStringList AngleRows{"Lbl_angle_4", "Lbl_angle_3", "Lbl_angle_2"};

// Gives 6 names from ValueRows (index 1 only) plus 3 × 6 from AngleRows, 24 in all, for example
// "Lbl_angle_3(4)".
QStringList valueLabelNames()
{
    QStringList names;
    for (const QString &row : ValueRows)
        names << row + QStringLiteral("(1)");
    for (const QString &row : AngleRows)
        for (int k = 1; k <= 6; ++k)
            names << QStringLiteral("%1(%2)").arg(row).arg(k);
    return names;
}

// These five labels must stay invisible even after a camera choice writes text into them.
const QStringList HiddenLabels{"Lblfmax", "Lblfmin", "LblPic_b", "LblPic_a", "LblPic_ab"};

// The order matters: the focus test expects Tab to visit the boxes in exactly this sequence.
const QStringList InputBoxes{"Txtillumination_M0", "Txt_F0", "Txt_F1", "TxtWandL_W", "TxtWandL_H", "TxtWandL_L",
                             "Txt_ang_f", "Txt_ang_L", "Txt_L_f", "Txt_L_W", "Txt_L_H"};

// The caption a person reads on a control of any kind.
QString captionOf(const QWidget *control)
{
    // The casts are tried from the most specific kind of caption to the most general.
    // QAbstractButton covers both the check box and the option buttons. Any other kind yields a
    // marker text that matches no designed caption, so the comparison fails instead of passing on
    // an empty string.
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *frame = qobject_cast<const QGroupBox *>(control))
        return frame->title();
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    return QStringLiteral("<no caption>");
}

// This is the index among the parent's children. Qt paints siblings in that order, so a larger
// index is drawn on top. The values are meaningful only when compared between siblings, and the
// control must have a parent widget.
int stackPosition(const QWidget *control)
{
    return int(control->parentWidget()->children().indexOf(const_cast<QWidget *>(control)));
}

} // namespace

class TestLayout : public QObject
{
    Q_OBJECT

private:
    // Searches the whole window tree for the name. A control of another kind than Control counts
    // as absent. qFatal aborts the entire run, so a wrong name in a data row stops every later
    // test too.
    template <class Control = QWidget>
    Control *control(WindowFixture &f, const QString &name)
    {
        auto *found = f.window().findChild<Control *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }

private slots:
    // QtTest runs private slots in declaration order, and each _data slot feeds rows to the test
    // of the same name. Every test builds its own WindowFixture, so nothing carries over from one
    // test to the next.
    void theWindowHas110ControlsUnder60Names();
    void groupsHaveExactlyTheirListedMembers();
    void everyControlHasItsKind();
    void captionsAreAsDesigned_data();
    void captionsAreAsDesigned();
    void everyValueStartsAtZeroAndTheResultEmpty();
    void controlsStandAtTheirPlaces_data();
    void controlsStandAtTheirPlaces();
    void theWindowHasItsFixedSizeAndTitle();
    void inputBoxesAreYellowRightAlignedAndEmpty();
    void valueLabelsAreBoldAndTheResultCyan();
    void fontsAreTheFirstInstalledFamilyOfTheirLists_data();
    void fontsAreTheFirstInstalledFamilyOfTheirLists();
    void hiddenLabelsStayHiddenWhateverTheBrowserWrites();
    void theCaretStartsInTheFirstBoxAndTabVisitsTheCalculators();
    void gridLinesLieOverTheLabelsTheyCross();
    void gridLinesShowWhereTheyCrossAValue();
    void frameBordersRunAboveTheHeadings();
    void aLaterCaptionLiesOverTheOneAboveIt();
    void textBoxesLieOverLabels();
    void theEquipmentPanelStartsGreyedWhileLensSelectWorks();
    void aTwoLineIlluminationCaptionShowsOnTwoLines();
};

void TestLayout::theWindowHas110ControlsUnder60Names()
{
    WindowFixture f;
    QCOMPARE(f.window().objectName(), QStringLiteral("FrmMain"));
    QCOMPARE(controlNames().size(), size_t(60));

    // Splits "Label4(12)" into the base "Label4" and the index "12". A name without parentheses
    // serves as its own base.
    static const QRegularExpression member(QStringLiteral(R"(^(\w+)\((\d+)\)$)"));
    int controls = 0;
    QStringList seen;
    // findChildren is recursive and also returns unnamed or internally named widgets. The
    // base-name lookup below skips these so that only designed controls are counted.
    for (QWidget *widget : f.window().findChildren<QWidget *>()) {
        const QString name = widget->objectName();
        const QRegularExpressionMatch m = member.match(name);
        const QString base = m.hasMatch() ? m.captured(1) : name;
        if (controlNames().count(base) == 0)
            continue;
        ++controls;
        // A second control under the same full name would be counted twice without this check,
        // which could hide a missing one.
        QVERIFY2(!seen.contains(name), qPrintable(QStringLiteral("two controls named ") + name));
        seen << name;
    }
    // The expected 110 comes from 45 singles plus the group sizes: 2 + 1 + 19 + 6×2 + 3×7 + 1 + 6
    // + 3 = 65.
    QCOMPARE(controls, 110);
}

void TestLayout::groupsHaveExactlyTheirListedMembers()
{
    WindowFixture f;
    for (const auto &[name, indexes] : controlNames()) {
        // The name is put into the pattern unescaped. This works because every name consists of
        // word characters only.
        const QRegularExpression member(QStringLiteral("^%1\\((\\d+)\\)$").arg(name));
        std::set<int> found;
        for (QWidget *widget : f.window().findChildren<QWidget *>(member))
            found.insert(member.match(widget->objectName()).captured(1).toInt());
        QVERIFY2(found == indexes, qPrintable(name));
        // A group has no member without an index, a single control no member with one.
        QCOMPARE(bool(f.window().findChild<QWidget *>(name)), indexes.empty());
    }
    // These spell out the boundaries of the sets: the gap in Line4, the first index of Label1, the
    // only index of Label2, and the end of Label4.
    QVERIFY(!f.window().findChild<QWidget *>(QStringLiteral("Line4(2)")));
    QVERIFY(!f.window().findChild<QWidget *>(QStringLiteral("Label1(0)")));
    QVERIFY(!f.window().findChild<QWidget *>(QStringLiteral("Label2(3)")));
    QVERIFY(!f.window().findChild<QWidget *>(QStringLiteral("Label4(19)")));
}

void TestLayout::everyControlHasItsKind()
{
    WindowFixture f;
    for (const QString &name : InputBoxes)
        QVERIFY2(f.window().findChild<QLineEdit *>(name), qPrintable(name));
    for (const char *frame :
         {"Fraillumination", "Frame2", "Frame1", "FraAngle", "FraCameraSlect", "FraCameraType", "FraLens"})
        QVERIFY2(f.window().findChild<QGroupBox *>(QString::fromLatin1(frame)), frame);
    for (const QString &name : valueLabelNames() + HiddenLabels)
        QVERIFY2(f.window().findChild<QLabel *>(name), qPrintable(name));
    for (int index : {0, 1, 2})
        QVERIFY(f.window().findChild<QRadioButton *>(QStringLiteral("OptCameraType(%1)").arg(index)));
    QVERIFY(f.window().findChild<QListWidget *>(QStringLiteral("LstCamera")));
    QVERIFY(f.window().findChild<QListWidget *>(QStringLiteral("LstLens")));
    QVERIFY(f.window().findChild<QCheckBox *>(QStringLiteral("ChkCameraSelect")));
    // 17 equals the number of Line names in the table: Line1(0), six Line4 members and ten single
    // Lines.
    QCOMPARE(f.window().findChildren<toolkit::Rule *>().size(), 17);
}

void TestLayout::captionsAreAsDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");

    // The row tag is the control name, so a failing row reports which control went wrong.
    const auto row = [](const char *name, const QString &caption) { QTest::newRow(name) << name << caption; };
    // Across the three Label4 blocks below, each of its 19 indexes is named exactly once.
    row("Label3", "Korvessa");
    row("Fraillumination", "Minimum illumination");
    row("Frame2", "Calculate [f] from object size and L");
    row("Frame1", "Calculate [L] from f and object size");
    row("FraAngle", "Calculate [Angle of view] from f and L");
    // This group box has no title. Its geometry puts ChkCameraSelect on the frame's top edge, at y
    // 416 and x 40, where a title would otherwise sit.
    row("FraCameraSlect", "");
    row("FraCameraType", "Camera Type");
    row("FraLens", "LensType");
    row("ChkCameraSelect", "Lens Select");
    row("OptCameraType(0)", "Fixed Camera(BOX)");
    row("OptCameraType(1)", "Fixed Camera(Dome)");
    row("OptCameraType(2)", "PTZ Camera");
    row("Label1(2)", "Lux at F");
    row("Label1(3)", "Lux at F");
    row("Label2(2)", "=");
    // the calculators' input captions
    row("Label4(16)", "W [m]");
    row("Label4(17)", "H [m]");
    row("Label4(15)", "L [m]");
    row("Label4(10)", "f [mm]");
    row("Label4(3)", "W [m]");
    row("Label4(18)", "H [m]");
    row("Label4(0)", "f [mm]");
    row("Label4(1)", "L [m]");
    // column headings
    row("Label4(13)", "CCD");
    row("Label4(14)", "f[mm]");
    row("Label4(12)", "CCD");
    row("Label4(11)", "L[m]");
    row("Label4(2)", "CCD");
    row("Label4(9)", "W[m]");
    row("Label4(8)", "H[m]");
    row("Label4(7)", "Diagonal[m]");
    row("Label4(6)", "W[deg]");
    row("Label4(5)", "H[deg]");
    row("Label4(4)", "Diagonal[deg]");
    // row headings
    for (const char *name : {"lbl_f_4(0)", "lbl_L_4(0)", "Lbl_angle_4(0)"})
        row(name, "1/4type");
    for (const char *name : {"lbl_f_3(0)", "Lbl_L3(0)", "Lbl_angle_3(0)"})
        row(name, "1/3type");
    for (const char *name : {"lbl_f_2(0)", "lbl_L_2(0)", "Lbl_angle_2(0)"})
        row(name, "1/2type");
}

void TestLayout::captionsAreAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    WindowFixture f;
    // The default QWidget lookup is enough here because captionOf itself works out the kind of
    // control.
    QCOMPARE(captionOf(control(f, name)), caption);
}

void TestLayout::everyValueStartsAtZeroAndTheResultEmpty()
{
    WindowFixture f;
    // QVERIFY2 is used instead of QCOMPARE so that the message carries both the name and the text
    // found.
    for (const QString &name : valueLabelNames())
        QVERIFY2(f.caption(name) == QStringLiteral("0"), qPrintable(name + QStringLiteral(": ") + f.caption(name)));
    QCOMPARE(f.caption(QStringLiteral("lblillumination_M1")), QString());
    for (const QString &name : InputBoxes)
        QCOMPARE(f.text(name), QString());
}

// Each rectangle is relative to the named container, not to the window. For example, Image1 at x
// 24 stands for 360 twips.
void TestLayout::controlsStandAtTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("pixels");

    // Twips of the design divided by 15, rounded.
    const auto row = [](const char *name, const char *container, QRect pixels) {
        // The container column is compared against the parent's objectName, which guards against a
        // control placed in the wrong frame at matching coordinates.
        QTest::newRow(name) << name << container << pixels;
    };
    row("Image1", "FrmMain", {24, 24, 520, 267});
    row("Label3", "FrmMain", {608, 8, 201, 17});
    row("Fraillumination", "FrmMain", {560, 32, 241, 137});
    row("Frame2", "FrmMain", {560, 176, 241, 113});
    row("Frame1", "FrmMain", {560, 296, 241, 113});
    row("FraAngle", "FrmMain", {24, 296, 521, 113});
    row("FraCameraSlect", "FrmMain", {24, 416, 777, 177});
    row("ChkCameraSelect", "FrmMain", {40, 416, 97, 17});
    row("Txtillumination_M0", "Fraillumination", {32, 37, 57, 18});
    row("Label1(2)", "Fraillumination", {96, 40, 65, 17});
    row("Txt_F0", "Fraillumination", {152, 37, 41, 18});
    row("Label2(2)", "Fraillumination", {16, 93, 17, 17});
    row("lblillumination_M1", "Fraillumination", {32, 96, 57, 17});
    row("Txt_F1", "Fraillumination", {152, 96, 41, 18});
    row("Label4(16)", "Frame2", {16, 24, 41, 25});
    row("TxtWandL_W", "Frame2", {64, 21, 41, 18});
    row("lbl_f_4(1)", "Frame2", {184, 37, 33, 17});
    row("Txt_L_f", "Frame1", {64, 21, 41, 18});
    row("lbl_L_4(1)", "Frame1", {184, 37, 33, 17});
    row("Txt_ang_f", "FraAngle", {56, 21, 41, 18});
    row("Label4(7)", "FraAngle", {260, 16, 73, 17});
    row("Lbl_angle_3(0)", "FraAngle", {120, 64, 57, 17});
    row("Lbl_angle_2(6)", "FraAngle", {456, 88, 33, 17});
    row("FraCameraType", "FraCameraSlect", {16, 24, 305, 137});
    row("FraLens", "FraCameraSlect", {336, 24, 153, 137});
    row("LBLMinillumination", "FraCameraSlect", {504, 40, 265, 33});
    row("LblPic_ab", "FraCameraSlect", {416, 160, 225, 17});
    row("OptCameraType(1)", "FraCameraType", {24, 56, 137, 25});
    row("LstCamera", "FraCameraType", {168, 16, 129, 112});
    row("LstLens", "FraLens", {8, 16, 129, 112});
    // Grid lines, both end points drawn: thick ones 2 pixels wide, thin ones 1.
    row("Line12", "Frame2", {120, 32, 105, 2});
    row("Line11", "Frame2", {176, 16, 2, 89});
    row("Line9", "Frame2", {120, 80, 105, 1});
    row("Line6", "Frame1", {176, 16, 2, 89});
    row("Line7", "Frame1", {120, 56, 105, 1});
    row("Line1(0)", "FraAngle", {104, 32, 409, 2});
    row("Line3", "FraAngle", {104, 80, 409, 1});
    row("Line4(0)", "FraAngle", {176, 16, 2, 89});
    row("Line4(6)", "FraAngle", {427, 16, 1, 89});
}

void TestLayout::controlsStandAtTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QRect, pixels);
    WindowFixture f;
    QWidget *c = control(f, name);
    QCOMPARE(c->parentWidget()->objectName(), container);
    // geometry() is measured in the parent's coordinates, which is why the container check comes
    // first.
    QCOMPARE(c->geometry(), pixels);
}

void TestLayout::theWindowHasItsFixedSizeAndTitle()
{
    WindowFixture f;
    // With minimum and maximum both equal to the size, the window cannot be resized.
    QCOMPARE(f.window().size(), QSize(810, 605));
    QCOMPARE(f.window().minimumSize(), QSize(810, 605));
    QCOMPARE(f.window().maximumSize(), QSize(810, 605));
    QCOMPARE(f.window().windowTitle(), QStringLiteral("Varnolex Ver1.0.0.12"));
    const Qt::WindowFlags flags = f.window().windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
}

void TestLayout::inputBoxesAreYellowRightAlignedAndEmpty()
{
    WindowFixture f;
    for (const QString &name : InputBoxes) {
        QLineEdit *box = f.box(name);
        QVERIFY2(box->alignment() & Qt::AlignRight, qPrintable(name));
        // The yellow is checked in the Base role, the role the line edit fills its text area with.
        QCOMPARE(box->palette().color(QPalette::Base), QColor(255, 255, 128));
        QVERIFY(box->hasFrame());
        QCOMPARE(box->echoMode(), QLineEdit::Normal);
        QVERIFY(!box->isReadOnly());
    }
}

void TestLayout::valueLabelsAreBoldAndTheResultCyan()
{
    WindowFixture f;
    for (const QString &name : valueLabelNames()) {
        QLabel *value = f.label(name);
        QVERIFY2(value->font().bold(), qPrintable(name));
        QVERIFY2(value->alignment() & Qt::AlignRight, qPrintable(name));
    }
    // Headings and captions keep the window's normal weight.
    for (const char *plain : {"lbl_f_4(0)", "Label4(14)", "Label1(2)", "Lbl_angle_2(0)"})
        QVERIFY2(!f.label(QString::fromLatin1(plain))->font().bold(), plain);

    // The maker's name is bold, the converter's "=" larger than the window font.
    QVERIFY(f.label(QStringLiteral("Label3"))->font().bold());
    // QFontInfo compares the pixel sizes actually resolved, not the sizes requested, so a point
    // size that maps to the same pixels would not count as larger.
    QVERIFY(QFontInfo(f.label(QStringLiteral("Label2(2)"))->font()).pixelSize()
            > QFontInfo(f.window().font()).pixelSize());

    QLabel *result = f.label(QStringLiteral("lblillumination_M1"));
    // Without autoFillBackground, QLabel does not paint its background role, and the cyan in the
    // palette would never show.
    QVERIFY(result->autoFillBackground());
    QCOMPARE(result->palette().color(result->backgroundRole()), QColor(0, 255, 255));
    QVERIFY(result->alignment() & Qt::AlignRight);
    QVERIFY(result->frameShape() != QFrame::NoFrame);
}

void TestLayout::fontsAreTheFirstInstalledFamilyOfTheirLists_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("families");
    // The list runs from the preferred face down to a generic family name, so the outcome depends
    // on the fonts installed on the machine running the test.
    const QStringList gothic{"ＭＳ ゴシック", "MS Gothic", "IPAGothic", "monospace"};
    QTest::newRow("window font") << "FrmMain" << gothic;
    QTest::newRow("the converter's large =") << "Label2(2)" << gothic;
    QTest::newRow("maker's name") << "Label3" << QStringList{"MS UI Gothic", "IPAPGothic", "IPAGothic", "sans-serif"};
}

void TestLayout::fontsAreTheFirstInstalledFamilyOfTheirLists()
{
    // Whatever the window does to find them, its faces are those Qt matches
    // for the whole family list of the design, first match winning.
    QFETCH(QString, control);
    QFETCH(QStringList, families);
    WindowFixture f;
    // The cast gives both branches of the conditional a common pointer type.
    const QWidget *widget = control == QLatin1String("FrmMain") ? &f.window() : static_cast<QWidget *>(f.label(control));
    // Copying the widget's font keeps its size and weight, so that only the families differ. The
    // resolved family is then compared through QFontInfo, which lets the test pass whichever fonts
    // are installed.
    QFont design = widget->font();
    design.setFamilies(families);
    QCOMPARE(QFontInfo(widget->font()).family(), QFontInfo(design).family());
}

void TestLayout::hiddenLabelsStayHiddenWhateverTheBrowserWrites()
{
    WindowFixture f;
    for (const QString &name : HiddenLabels)
        QVERIFY2(!f.label(name)->isVisible(), qPrintable(name));

    f.tickLensSelect();
    f.chooseType(0);
    QVERIFY(!f.items(QStringLiteral("LstCamera")).isEmpty());
    f.clickCamera(QStringLiteral("KT-M01"));
    // This shows that the camera choice has written text into Lblfmax. Writing text must not make
    // the label visible.
    QVERIFY(f.caption(QStringLiteral("Lblfmax")).contains(QStringLiteral("83.4")));
    for (const QString &name : HiddenLabels)
        QVERIFY2(!f.label(name)->isVisible(), qPrintable(name));
    // The six others show.
    for (const char *name : {"Lblccd", "LBLMinillumination", "LBLSensUp", "LBL_Focallength",
                             "LBL_ApertureRatio", "LBL_minobj"})
        QVERIFY2(f.label(QString::fromLatin1(name))->isVisible(), name);
}

void TestLayout::theCaretStartsInTheFirstBoxAndTabVisitsTheCalculators()
{
    WindowFixture f;
    QCOMPARE(QApplication::focusWidget(), f.box(QStringLiteral("Txtillumination_M0")));

    QStringList visited{QApplication::focusWidget()->objectName()};
    // Twelve presses from the first box reach the other ten boxes, then the check box, then wrap
    // around: 1 + 12 = 13 entries, which equals 11 boxes plus 2.
    for (int step = 0; step < 12; ++step) {
        // The key goes to whichever widget has focus at that moment, because each press moves it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    // The panel is greyed, so the focus comes round to the first box again.
    QCOMPARE(visited, InputBoxes + QStringList({"ChkCameraSelect", "Txtillumination_M0"}));

    // With the panel on, the options and lists follow "Lens Select"; the lens
    // list is still empty.
    f.tickLensSelect();
    f.chooseType(0);
    QWidget *check = control(f, QStringLiteral("ChkCameraSelect"));
    // TabFocusReason makes the following Tab presses start from the check box as they would for a
    // user.
    check->setFocus(Qt::TabFocusReason);
    QStringList panel;
    for (int step = 0; step < 3; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        panel << QApplication::focusWidget()->objectName();
    }
    // Tab stops at the chosen option button of a group only, as on the desktop.
    QCOMPARE(panel, (QStringList{"OptCameraType(0)", "LstCamera", "LstLens"}));
}

void TestLayout::gridLinesLieOverTheLabelsTheyCross()
{
    WindowFixture f;
    int crossings = 0;
    for (toolkit::Rule *rule : f.window().findChildren<toolkit::Rule *>()) {
        for (QObject *sibling : rule->parentWidget()->children()) {
            auto *label = qobject_cast<QLabel *>(sibling);
            // Both geometries are in the same parent's coordinates, because the label is a sibling
            // of the rule.
            if (!label || !label->geometry().intersects(rule->geometry()))
                continue;
            ++crossings;
            QVERIFY2(stackPosition(rule) > stackPosition(label),
                     qPrintable(rule->objectName() + QStringLiteral(" under ") + label->objectName()));
        }
    }
    // This guards against the loop passing with nothing checked, for example if no rule or no
    // overlap were found.
    QVERIFY(crossings > 20);
}

void TestLayout::gridLinesShowWhereTheyCrossAValue()
{
    // Line4(1) runs down the right edge of the W[m] values, Line11 through
    // the left of the f table's values; both stay drawn.
    WindowFixture f;
    // grab() renders the frame in its own coordinates, which are the same as the geometry rows of
    // its children.
    const QImage angle = control(f, QStringLiteral("FraAngle"))->grab().toImage();
    const QColor ink = f.window().palette().color(QPalette::WindowText);
    for (int y : {45, 70, 95})
        QCOMPARE(angle.pixelColor(216, y), ink);
    // Line4(0) has the geometry {176, 16, 2, 89}, so x 176 lies on it at y 45.
    QCOMPARE(angle.pixelColor(176, 45), ink); // Line4(0), over the row headings' right end
    // The last digit of a value ends clear of the line on its right edge.
    const QColor background = f.label(QStringLiteral("Lbl_angle_4(1)"))->palette().color(QPalette::Window);
    // Column 215 is the pixel just left of the line at 216. It must show background from y 40 to
    // 55.
    for (int y = 40; y < 56; ++y) // down to Line2
        QVERIFY2(angle.pixelColor(215, y) == background, qPrintable(QString::number(y)));
    const QImage focal = control(f, QStringLiteral("Frame2"))->grab().toImage();
    // Line12 has the geometry {120, 32, 105, 2}, so (150, 32) lies inside it.
    QCOMPARE(focal.pixelColor(150, 32), ink); // Line12, under the headings
}

void TestLayout::frameBordersRunAboveTheHeadings()
{
    // The column headings stand 16 pixels below the frame's top; the frame's
    // border runs through the middle of its caption, above them, and the
    // frame's inside has the colour of the labels: between two headings a
    // person sees plain background from the caption down to the rule.
    WindowFixture f;
    QWidget *angle = control(f, QStringLiteral("FraAngle"));
    const QImage image = angle->grab().toImage();
    // The heading's background is taken as the reference. If the frame's inside differed from the
    // labels, the checks between headings would fail.
    const QColor background = f.label(QStringLiteral("Label4(8)"))->palette().color(QPalette::Window);
    for (int x : {210, 250}) {
        // The loop stops at y 31, just above Line1(0), whose geometry begins at y 32.
        for (int y = 10; y < 32; ++y)
            QVERIFY2(image.pixelColor(x, y) == background, qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
    }
    // The top border is drawn: the caption's row holds more than background
    // right of the caption.
    bool border = false;
    for (int y = 0; y < 10; ++y)
        border = border || image.pixelColor(angle->width() - 20, y) != background;
    QVERIFY(border);
}

void TestLayout::aLaterCaptionLiesOverTheOneAboveIt()
{
    // The input captions are 25 pixels high at 24-pixel steps: the lower
    // caption lies over the empty bottom of the one above, not the other way
    // round, which would cut off the top of the lower caption's text.
    WindowFixture f;
    // Each inner list is one column, read from top to bottom.
    const QList<QStringList> columns{{"Label4(16)", "Label4(17)", "Label4(15)"},
                                     {"Label4(10)", "Label4(3)", "Label4(18)"},
                                     {"Label4(0)", "Label4(1)"}};
    // Label4(16) sits at y 24 and is 25 high, covering rows 24 to 48. The caption 24 pixels lower
    // starts at 48 and shares that row, which it must cover.
    for (const QStringList &column : columns)
        for (qsizetype k = 1; k < column.size(); ++k)
            QVERIFY2(stackPosition(f.label(column[k])) > stackPosition(f.label(column[k - 1])),
                     qPrintable(column[k]));
}

void TestLayout::textBoxesLieOverLabels()
{
    WindowFixture f;
    for (const QString &name : InputBoxes) {
        QLineEdit *box = f.box(name);
        // Every label that shares the box's parent must come earlier in the stacking, whether or
        // not it overlaps the box.
        for (QObject *sibling : box->parentWidget()->children())
            if (auto *label = qobject_cast<QLabel *>(sibling))
                QVERIFY2(stackPosition(box) > stackPosition(label),
                         qPrintable(name + QStringLiteral(" under ") + label->objectName()));
    }
    // "Lux at F" reaches under the F0 box and ends before it.
    QVERIFY(f.label(QStringLiteral("Label1(2)"))->geometry().intersects(f.box(QStringLiteral("Txt_F0"))->geometry()));
}

void TestLayout::theEquipmentPanelStartsGreyedWhileLensSelectWorks()
{
    WindowFixture f;
    auto *check = control<QCheckBox>(f, QStringLiteral("ChkCameraSelect"));
    // The check box itself stays enabled, so the user can switch the panel on while the panel is
    // greyed.
    QVERIFY(check->isEnabled());
    QVERIFY(!check->isChecked());
    QVERIFY(!control(f, QStringLiteral("FraCameraSlect"))->isEnabled());
    for (const char *name : {"FraCameraType", "FraLens", "OptCameraType(0)", "OptCameraType(1)", "OptCameraType(2)",
                             "LstCamera", "LstLens", "Lblccd", "LBLMinillumination", "LBL_minobj"})
        QVERIFY2(!control(f, QString::fromLatin1(name))->isEnabled(), name);
    for (int index : {0, 1, 2})
        QVERIFY(!control<QRadioButton>(f, QStringLiteral("OptCameraType(%1)").arg(index))->isChecked());
    QVERIFY(f.items(QStringLiteral("LstCamera")).isEmpty());
    QVERIFY(f.items(QStringLiteral("LstLens")).isEmpty());
    // The calculators are usable.
    QVERIFY(control(f, QStringLiteral("Lbl_angle_2(6)"))->isEnabled());

    f.tickLensSelect();
    QVERIFY(check->isChecked());
    QVERIFY(control(f, QStringLiteral("FraCameraSlect"))->isEnabled());
    QVERIFY(control(f, QStringLiteral("OptCameraType(2)"))->isEnabled());

    // A second tick unticks the box and greys the panel again, so the switch goes both ways.
    f.tickLensSelect();
    QVERIFY(!check->isChecked());
    QVERIFY(!control(f, QStringLiteral("FraCameraSlect"))->isEnabled());
}

void TestLayout::aTwoLineIlluminationCaptionShowsOnTwoLines()
{
    WindowFixture f;
    f.tickLensSelect();
    f.chooseType(0);
    f.clickCamera(QStringLiteral("KT-M01"));

    QLabel *illumination = f.label(QStringLiteral("LBLMinillumination"));
    // A QLabel showing plain text breaks lines at the newline, so the carriage return in front of
    // it does not prevent the second line.
    QVERIFY(illumination->text().contains(QStringLiteral("\r\n")));
    const int line = illumination->fontMetrics().lineSpacing();
    QVERIFY(illumination->sizeHint().height() >= 2 * line);
    // The label's designed height is 33 pixels, and it must hold both lines.
    QVERIFY(illumination->height() >= 2 * line); // both lines fit
    // The other detail labels are one line each.
    for (const char *name : {"Lblccd", "LBLSensUp", "LBL_Focallength", "LBL_ApertureRatio", "LBL_minobj"})
        QVERIFY2(f.label(QString::fromLatin1(name))->sizeHint().height() < 2 * line, name);
}

// QTEST_MAIN supplies main, creates the application and runs the slots. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
