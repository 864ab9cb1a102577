// The picture surface and its windowless pictures: what they draw, what they repaint, which
// picture a press reaches, and what the accessibility bus reads and hears of them.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

#include "PictureScene.h"
#include "TestPictures.h"
#include "platform/Dialog.h"
#include "platform/PictureSurface.h"
#include "platform/StaticPicture.h"
#include "platform/WindowlessPicture.h"

namespace {

using testpictures::GroundWindow;

// --- Drawing -------------------------------------------------------------------------------

TEST(PictureSurfaceDrawing, DrawsEverySceneAsPictureControlsDo)
{
    // A size mismatch ends the whole test, while differing pixels only mark the scene as failed
    // and let the next one run. The trace names the scene in either message.
    for (const testpictures::NamedScene& scene : testpictures::Scenes()) {
        SCOPED_TRACE(scene.name);
        const QImage controls = testpictures::DrawnByControls(testpictures::kSceneWindow, scene.pictures);
        const QImage surface = testpictures::DrawnBySurface(testpictures::kSceneWindow, scene.pictures);
        ASSERT_EQ(surface.size(), controls.size());
        // QImage compares size, format and content, so both helpers have to return the same format
        // for equal pixels to count as equal.
        EXPECT_TRUE(surface == controls);
    }
}

// A ground window with a surface over all of it, which records the parts it is asked to draw.
class PaintRecordingSurface : public CPictureSurface {
public:
    using CPictureSurface::CPictureSurface;
    // Kept in the surface's own coordinates and added to by each paint event until PaintedAfter
    // empties it. As a region is a union, an area painted twice counts once.
    QRegion painted;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // The event's region is taken rather than its bounding rectangle, so two separate areas
        // repainted by one event stay separate and the untouched ground between them is not
        // counted.
        painted += event->region();
        CPictureSurface::paintEvent(event);
    }
};

// Holds a window with the recording surface in it, and turns a change to the pictures into the
// region repainted for it. The window is declared before the surface because members are
// initialised in that order and the surface takes the window as its parent.
struct SurfaceWindow {
    SurfaceWindow()
    {
        // The surface lies off the window's corner, so that its coordinates and the window's differ.
        surface->setGeometry(4, 6, 112, 90);
        surface->show();
    }

    // The surface's parts drawn again after the change, in the window's coordinates.
    QRegion PaintedAfter(const std::function<void()>& change)
    {
        // Paint events left over from showing the surface or from building the pictures are
        // delivered first, then the record is emptied. Without this they would be counted as part
        // of the change.
        QCoreApplication::processEvents();
        surface->painted = QRegion();
        change();
        // A repaint asked for by the change waits in the event queue, so the events have to run
        // before the record is read.
        QCoreApplication::processEvents();
        // Paint events speak in the surface's coordinates. With the surface at (4, 6), a marker at
        // (60, 10) in the window is painted at (56, 4), and the shift by the surface's position
        // gives (60, 10) again.
        return surface->painted.translated(surface->pos());
    }

    // The size leaves a few pixels of window to every side of the surface, which covers x from 4
    // to 115 and y from 6 to 95.
    GroundWindow window{QSize(120, 100)};
    PaintRecordingSurface* surface = new PaintRecordingSurface(&window);
};

// Each change is compared with the exact region it should repaint: a larger region fails as much
// as a smaller one. The expected regions are in window coordinates, as are the rectangles of
// pictures placed directly on the surface.
TEST(PictureSurfaceRepaint, DrawsAgainOnlyTheRectangleOfThePictureThatChanged)
{
    SurfaceWindow shown;
    auto* square = new CWindowlessPicture(shown.surface);
    square->SetRect(QRect(10, 10, 30, 70));
    square->SetBitmap(testpictures::Gradient(25, 60));
    auto* chip = new CWindowlessPicture(square);
    // A child's rectangle counts from its parent's corner, so this one lies at (15, 30) in the
    // window, which is the region expected when it is hidden or shown.
    chip->SetRect(QRect(5, 20, 20, 20));
    // A child reaching out of its square is drawn, and so repainted, only inside it.
    auto* overhang = new CWindowlessPicture(square);
    // In the window this is (30, 70, 20, 20), but the square ends at x 40 and y 80, which leaves
    // (30, 70, 10, 10) to be drawn.
    overhang->SetRect(QRect(20, 60, 20, 20));
    auto* marker = new CWindowlessPicture(shown.surface);
    marker->SetRect(QRect(60, 10, 11, 11));
    // Smaller than the chip and the overhanging child. Setting it on that child still repaints the
    // child's whole visible part, 10 by 10 pixels.
    const QImage other = testpictures::Gradient(11, 11);

    struct Case {
        const char* name;
        std::function<void()> change;
        QRegion expected;
    };
    // The cases run in this order on the same pictures, and each starts from what the earlier ones
    // left. The last one expects no repaint because the case before it hid the square, so moving
    // or removing a case can change what the later ones should expect.
    const Case cases[] = {
        {"a new bitmap", [&] { marker->SetBitmap(other); }, QRegion(60, 10, 11, 11)},
        {"a chip hidden", [&] { chip->SetVisible(false); }, QRegion(15, 30, 20, 20)},
        {"a chip shown", [&] { chip->SetVisible(true); }, QRegion(15, 30, 20, 20)},
        {"a child cut by its parent", [&] { overhang->SetBitmap(other); }, QRegion(30, 70, 10, 10)},
        {"hiding what is hidden", [&] { marker->SetVisible(false); marker->SetVisible(false); }, QRegion(60, 10, 11, 11)},
        {"moved", [&] { marker->SetRect(QRect(80, 40, 11, 11)); }, QRegion(60, 10, 11, 11) + QRegion(80, 40, 11, 11)},
        {"a square hidden with its chips", [&] { square->SetVisible(false); }, QRegion(10, 10, 30, 70)},
        {"a chip of a hidden square", [&] { chip->SetBitmap(other); chip->SetVisible(false); }, QRegion()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shown.PaintedAfter(c.change), c.expected);
    }
}

// --- The mouse -----------------------------------------------------------------------------

// A ground window that counts the presses that reach it past its controls.
class PressCountingWindow : public GroundWindow {
public:
    PressCountingWindow()
        : GroundWindow(QSize(120, 100))
    {
    }
    // Counts presses of any button, since the handler does not look at which one it was.
    int presses = 0;
    int doubleClicks = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    // Qt's own handler for a double click passes it on as a press. This one does not call it, so a
    // double click adds to doubleClicks only and leaves presses as it was.
    void mouseDoubleClickEvent(QMouseEvent*) override { ++doubleClicks; }
};

// Two squares with the notify style, one partly over the other, a chip on the lower one, a
// notify child on it, a hidden notify picture and a marker over them, as the board lays them out.
struct HitBoard {
    // In window coordinates the lower square covers 10 to 59 both ways and the upper one 40 to 89.
    // On the lower square the chip lies at (15, 15, 20, 20) and the button at (40, 15, 15, 15).
    HitBoard()
    {
        // The surface starts at the window's corner, so a point means the same to the surface and
        // to the window. The tests rely on this when they give one point both to NotifyPictureAt
        // and to a simulated click.
        surface->setGeometry(window.rect());
        surface->show();
        lower->SetRect(QRect(10, 10, 50, 50));
        upper->SetRect(QRect(40, 40, 50, 50));
        chip->SetRect(QRect(5, 5, 20, 20));
        button->SetRect(QRect(30, 5, 15, 15));
        hidden->SetRect(QRect(10, 40, 20, 20));
        hidden->SetVisible(false);
        marker->SetRect(QRect(0, 0, 20, 20));
        // In the window this begins at x 55 and would reach x 74, but the lower square ends at 59,
        // so just a strip five pixels wide can take a press.
        outside->SetRect(QRect(45, 5, 20, 20));
        // The chip and the marker are left out on purpose of the layout: they are the pictures a
        // press has to pass through to what lies beneath.
        for (CWindowlessPicture* notify : {lower, upper, button, hidden, outside})
            notify->SetNotify(true);
    }

    // Has to come first, as the surface below is built on it, and each picture in turn on the
    // surface or picture declared before it. The pointers own nothing: the objects go with their
    // parents.
    PressCountingWindow window;
    CPictureSurface* surface = new CPictureSurface(&window);
    CWindowlessPicture* lower = new CWindowlessPicture(surface);
    CWindowlessPicture* chip = new CWindowlessPicture(lower);
    CWindowlessPicture* button = new CWindowlessPicture(lower);
    // A notify child reaching out of its parent takes no press where the parent does not lie.
    CWindowlessPicture* outside = new CWindowlessPicture(lower);
    // Made after the lower square and therefore drawn over it and asked first where they overlap,
    // as at (45, 45). Changing the order of these declarations changes the stacking.
    CWindowlessPicture* upper = new CWindowlessPicture(surface);
    CWindowlessPicture* hidden = new CWindowlessPicture(surface);
    CWindowlessPicture* marker = new CWindowlessPicture(surface);
};

// Each point is checked in two ways: by asking the surface which picture it finds, and by clicking
// through the window and counting signals. The two must agree, and a press that no picture takes
// must arrive at the window exactly once.
TEST(PictureSurfaceClicks, APressReachesTheTopmostNotifyPictureUnderTheMouse)
{
    HitBoard board;
    struct Case {
        const char* name;
        QPoint at;
        // A pointer to a member names the picture, so the table can be compared with the board's
        // members and a null value can mean that no picture is meant.
        CWindowlessPicture* HitBoard::*expected;  // none: the press goes on to the window
    };
    const Case cases[] = {
        {"the lower square", {12, 30}, &HitBoard::lower},
        {"a chip, which the square beneath takes", {20, 20}, &HitBoard::lower},
        {"a notify child over its parent", {42, 17}, &HitBoard::button},
        {"the upper square over the lower", {45, 45}, &HitBoard::upper},
        {"a hidden picture lets the press through", {15, 45}, &HitBoard::lower},
        {"a marker over nothing", {5, 5}, nullptr},
        {"a marker over a square", {15, 15}, &HitBoard::lower},
        {"a child inside its parent", {57, 17}, &HitBoard::outside},
        {"a child outside its parent", {62, 17}, nullptr},
        {"the ground", {100, 20}, nullptr},
    };
    // Includes the pictures without the notify style and the hidden one, so that a click signal
    // from a picture that should have stayed silent fails the case too.
    const std::pair<CWindowlessPicture* HitBoard::*, const char*> all[] = {
        {&HitBoard::lower, "lower"},   {&HitBoard::upper, "upper"},   {&HitBoard::chip, "chip"},
        {&HitBoard::button, "button"}, {&HitBoard::hidden, "hidden"}, {&HitBoard::marker, "marker"},
        {&HitBoard::outside, "outside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CWindowlessPicture* expected = c.expected != nullptr ? board.*c.expected : nullptr;
        EXPECT_EQ(board.surface->NotifyPictureAt(c.at), expected);
        // A signal spy is a QObject and can be neither copied nor moved, so the vector holds
        // pointers. The spies are made anew for each case and begin at zero.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (const auto& [member, name] : all)
            spies.push_back(std::make_unique<QSignalSpy>(board.*member, &CWindowlessPicture::clicked));
        // The board is shared by the cases and its counter keeps growing, so only the difference
        // across this click is checked.
        const int presses = board.window.presses;

        // The click is given to the native window, not to the surface widget, so Qt itself chooses
        // the widget under the point and passes on a press that the surface ignores.
        QTest::mouseClick(board.window.windowHandle(), Qt::LeftButton, {}, c.at);

        // With no expected picture the comparison is false for each member, so every spy has to
        // have counted nothing.
        for (std::size_t i = 0; i < std::size(all); ++i)
            EXPECT_EQ(spies[i]->count(), board.*all[i].first == expected ? 1 : 0) << all[i].second;
        EXPECT_EQ(board.window.presses - presses, expected == nullptr ? 1 : 0);
    }
}

TEST(PictureSurfaceClicks, ReportsEachLeftPressOnANotifyPictureAsTheControlDoes)
{
    struct Case {
        const char* name;
        // Takes the window as an argument because the table is built before any board exists; each
        // case then gets a board of its own.
        std::function<void(QWindow*)> gesture;
        int clicks;
        int windowPresses;  // what went on to the window
        // Counted apart from windowPresses. A right double click leaves one of each: its first
        // press arrives as a press and its second as a double click.
        int windowDoubleClicks;
    };
    // This point also lies on the chip, which covers y 15 to 34. The chip has no notify style, so
    // the lower square is the one that reports.
    const QPoint onSquare(20, 30);
    const Case cases[] = {
        {"left button", [&](QWindow* w) { QTest::mouseClick(w, Qt::LeftButton, {}, onSquare); }, 1, 0, 0},
        {"right button", [&](QWindow* w) { QTest::mouseClick(w, Qt::RightButton, {}, onSquare); }, 0, 1, 0},
        // The second press of a double click is a double-click notification, not another click.
        {"a double click", [&](QWindow* w) { QTest::mouseDClick(w, Qt::LeftButton, {}, onSquare); }, 1, 0, 0},
        {"a right double click", [&](QWindow* w) { QTest::mouseDClick(w, Qt::RightButton, {}, onSquare); }, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new board for each case starts the window's counters at zero and keeps the last press
        // of one case from pairing with the first of the next.
        HitBoard board;
        QSignalSpy clicked(board.lower, &CWindowlessPicture::clicked);
        c.gesture(board.window.windowHandle());
        EXPECT_EQ(clicked.count(), c.clicks);
        EXPECT_EQ(board.window.presses, c.windowPresses);
        EXPECT_EQ(board.window.doubleClicks, c.windowDoubleClicks);
    }
}

TEST(PictureSurfaceClicks, APictureWithoutTheStyleAnyMoreTakesNoPress)
{
    HitBoard board;
    QSignalSpy clicked(board.button, &CWindowlessPicture::clicked);
    QSignalSpy beneath(board.lower, &CWindowlessPicture::clicked);
    // The board's constructor gave the button the style. Once it is gone, a press at (42, 17)
    // falls through to the lower square, which is the button's parent and still has it.
    board.button->SetNotify(false);
    QTest::mouseClick(board.window.windowHandle(), Qt::LeftButton, {}, QPoint(42, 17));
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(beneath.count(), 1);
}

// --- Accessibility -------------------------------------------------------------------------

QAccessibleInterface* Accessible(QObject* object)
{
    // Qt makes the interface at the first request and keeps it, so later calls for the same object
    // give the same pointer. The tests compare these pointers directly, and the caller must not
    // delete them.
    return QAccessible::queryAccessibleInterface(object);
}

// What the bus reads of one node, as the screens' trees write it.
struct Reading {
    QAccessible::Role role;
    QString name;
    QString description;
    // In screen coordinates, so readings from two windows can be equal only while both windows lie
    // at the same place.
    QRect rect;
    bool invisible;
    bool disabled;
    // A node with no action interface and one whose interface offers no actions both read as an
    // empty list, as either offers a reader nothing to do.
    QStringList actions;
    int children;

    // Copies the values out at once, so the reading does not follow later changes of the node. The
    // node must not be null.
    explicit Reading(QAccessibleInterface* node)
        : role(node->role())
        , name(node->text(QAccessible::Name))
        , description(node->text(QAccessible::Description))
        , rect(node->rect())
        , invisible(node->state().invisible)
        , disabled(node->state().disabled)
        , actions(node->actionInterface() != nullptr ? node->actionInterface()->actionNames() : QStringList())
        , children(node->childCount())
    {
    }
    bool operator==(const Reading&) const = default;
};

// The test library finds this by the type of its argument and uses it in failure messages, so it
// has to stay in the same namespace as Reading.
void PrintTo(const Reading& r, std::ostream* out)
{
    *out << r.role << " \"" << r.name.toStdString() << "\" (" << r.rect.x() << ',' << r.rect.y() << ' '
         << r.rect.width() << 'x' << r.rect.height() << ')' << (r.invisible ? " invisible" : "")
         << (r.disabled ? " disabled" : "") << " [" << r.actions.join(QLatin1Char(',')).toStdString() << "] "
         << r.children << " children";
}

TEST(PictureAccessibility, APictureReadsAsThePictureControlItStandsFor)
{
    // The same square with a chip as controls in one window and as pictures in another at the
    // same place on the screen, through the changes the board makes to them.
    GroundWindow controlWindow(QSize(120, 100));
    GroundWindow pictureWindow(QSize(120, 100));
    pictureWindow.move(controlWindow.pos());
    // A window system may carry out a move a little later than asked, so it gets a moment before
    // the positions are compared.
    QTest::qWait(10);
    auto* square = new CStaticPicture(&controlWindow);
    square->SetNotify(true);
    square->setGeometry(10, 10, 30, 70);
    square->setAccessibleName(QStringLiteral("LiNUX, Mandrake"));
    auto* chip = new CStaticPicture(square);
    chip->setGeometry(5, 20, 20, 20);
    chip->setAccessibleName(QStringLiteral("Фишка игрока 1"));
    square->show();
    chip->show();

    auto* surface = new CPictureSurface(&pictureWindow);
    // The surface's offset does not enter the picture's rectangle: the square is given at (10, 10)
    // in the window, just as its control is.
    surface->setGeometry(2, 2, 100, 90);
    surface->show();
    auto* squarePicture = new CWindowlessPicture(surface);
    squarePicture->SetNotify(true);
    squarePicture->SetRect(QRect(10, 10, 30, 70));
    squarePicture->SetAccessibleName(QStringLiteral("LiNUX, Mandrake"));
    auto* chipPicture = new CWindowlessPicture(squarePicture);
    chipPicture->SetRect(QRect(5, 20, 20, 20));
    chipPicture->SetAccessibleName(QStringLiteral("Фишка игрока 1"));

    // If the windows did not come to lie together, every rectangle below would differ for a reason
    // that has nothing to do with the pictures, so the test stops here.
    ASSERT_EQ(pictureWindow.mapToGlobal(QPoint()), controlWindow.mapToGlobal(QPoint()));
    // Each step makes the same change to both sides and builds on the step before. Hiding the
    // square also shows what a child reads as when only its parent is hidden.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"shown", [] {}},
        {"the chip hidden", [&] { chip->hide(); chipPicture->SetVisible(false); }},
        {"the chip shown again", [&] { chip->show(); chipPicture->SetVisible(true); }},
        {"the square hidden", [&] { square->hide(); squarePicture->SetVisible(false); }},
        {"the square shown again", [&] { square->show(); squarePicture->SetVisible(true); }},
        {"the window disabled", [&] { controlWindow.setEnabled(false); pictureWindow.setEnabled(false); }},
    };
    for (const auto& [step, change] : steps) {
        SCOPED_TRACE(step);
        change();
        EXPECT_EQ(Reading(Accessible(squarePicture)), Reading(Accessible(square)));
        EXPECT_EQ(Reading(Accessible(chipPicture)), Reading(Accessible(chip)));
    }
}

TEST(PictureAccessibility, TheWindowListsItsControlsAndThenThePicturesInPlaceOfTheSurface)
{
    // A dialog whose surface is made before its controls, as the main window's is.
    CDialog window(102);
    // Being older than the template's controls, the surface would come first in a list that simply
    // followed the window's children.
    auto* surface = new CPictureSurface(&window);
    ASSERT_TRUE(window.Create());
    auto* square = new CWindowlessPicture(surface);
    square->SetRect(QRect(610, 410, 30, 70));
    square->SetNotify(true);
    auto* chip1 = new CWindowlessPicture(square);
    chip1->SetRect(QRect(5, 5, 20, 20));
    auto* chip2 = new CWindowlessPicture(square);
    chip2->SetRect(QRect(5, 30, 20, 20));
    auto* marker = new CWindowlessPicture(surface);
    marker->SetRect(QRect(650, 410, 11, 11));
    // Made after the surface and after the pictures, yet expected before them in the list. It
    // shows that the pictures come last whatever the order of creation.
    auto* after = new QPushButton(QStringLiteral("after"), &window);
    // Far right and down in the window, where the template has no control.
    window.resize(800, 600);
    surface->setGeometry(600, 400, 200, 200);
    after->setGeometry(740, 560, 40, 20);
    window.show();
    // The hit tests below use positions on the screen, which are settled only once the window is
    // there.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // The expected order is taken from the window itself: its direct children as Qt keeps them,
    // without the surface and without children that are windows of their own, and then the
    // surface's two outer pictures.
    std::vector<QObject*> expected;
    for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control != surface && !control->isWindow())
            expected.push_back(control);
    }
    // Guards against a template that made no controls, in which case the order of controls and
    // pictures would hardly be tested.
    ASSERT_GT(expected.size(), 2u) << "the template's controls";
    ASSERT_EQ(expected.back(), after);
    expected.push_back(square);
    expected.push_back(marker);

    QAccessibleInterface* root = Accessible(&window);
    EXPECT_EQ(root->role(), QAccessible::Dialog);
    ASSERT_EQ(root->childCount(), static_cast<int>(expected.size()));
    for (int i = 0; i < root->childCount(); ++i) {
        SCOPED_TRACE(i);
        // Each child is followed in three directions: by index to its object, from the child back
        // to its index, and up to its parent. A screen reader may use any of these, so they have
        // to agree.
        QAccessibleInterface* child = root->child(i);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->object(), expected[static_cast<std::size_t>(i)]);
        EXPECT_EQ(root->indexOfChild(child), i);
        EXPECT_EQ(child->parent(), root);
    }
    // An index one past the end gives null, not the surface that the list leaves out.
    EXPECT_EQ(root->child(root->childCount()), nullptr);
    // The surface still has an interface of its own to ask about, but the window does not count it
    // among its children.
    EXPECT_EQ(root->indexOfChild(Accessible(surface)), -1);

    QAccessibleInterface* squareNode = Accessible(square);
    ASSERT_EQ(squareNode->childCount(), 2);
    EXPECT_EQ(squareNode->child(0), Accessible(chip1));
    EXPECT_EQ(squareNode->child(1), Accessible(chip2));
    EXPECT_EQ(squareNode->indexOfChild(Accessible(chip2)), 1);
    // The marker is a picture of the same surface but not a child of the square, so the square has
    // no index for it.
    EXPECT_EQ(squareNode->indexOfChild(Accessible(marker)), -1);
    EXPECT_EQ(Accessible(chip1)->parent(), squareNode);
    EXPECT_EQ(Accessible(chip1)->window(), window.windowHandle());

    // A screen reader's hit test goes down the same tree.
    const QPoint origin = window.mapToGlobal(QPoint());
    // The point (620, 420) lies on the first chip as well, which covers (615, 415, 20, 20). The
    // window answers with its direct child, the square, and the square has to be asked in turn to
    // reach the chip.
    EXPECT_EQ(root->childAt(origin.x() + 620, origin.y() + 420), squareNode);
    EXPECT_EQ(squareNode->childAt(origin.x() + 620, origin.y() + 420), Accessible(chip1));
    EXPECT_EQ(root->childAt(origin.x() + 655, origin.y() + 415), Accessible(marker));
    // The button lies within the surface's area, so this also shows that a control there is found
    // and not hidden by the surface.
    EXPECT_EQ(root->childAt(origin.x() + 750, origin.y() + 565), Accessible(after));
}

TEST(PictureAccessibility, APictureKeepsItsInterfaceWhileHiddenAndShownAndLosesItWhenDeleted)
{
    HitBoard board;
    QAccessibleInterface* chip = Accessible(board.chip);
    // The id is kept so that the interface can be looked up after its picture is gone, when the
    // pointer itself may no longer be used.
    const QAccessible::Id id = QAccessible::uniqueId(chip);
    board.chip->SetVisible(false);
    EXPECT_EQ(Accessible(board.chip), chip);
    EXPECT_TRUE(chip->state().invisible);
    EXPECT_EQ(chip->rect(), QRect());
    board.chip->SetVisible(true);
    EXPECT_EQ(Accessible(board.chip), chip);
    EXPECT_EQ(QAccessible::accessibleInterface(id), chip);
    EXPECT_FALSE(chip->state().invisible);
    // The chip is at (5, 5) in a square at (10, 10), hence (15, 15) in the window, moved on to the
    // screen's coordinates.
    EXPECT_EQ(chip->rect(), QRect(board.window.mapToGlobal(QPoint(15, 15)), QSize(20, 20)));

    // Deleting a square takes its chips with it, from the board and from the bus.
    const QAccessible::Id lowerId = QAccessible::uniqueId(Accessible(board.lower));
    // From here on the board's pointers to the lower square and to its three children lead
    // nowhere; only the ids taken before are used.
    delete board.lower;
    EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
    EXPECT_EQ(QAccessible::accessibleInterface(lowerId), nullptr);
    // The remaining pictures stand in the order they were made, and the hidden one is still
    // listed: being invisible does not take a picture off the surface.
    EXPECT_EQ(board.surface->Pictures(), (std::vector<CWindowlessPicture*>{board.upper, board.hidden, board.marker}));
    // Before the deletion this point belonged to the lower square, through its chip.
    EXPECT_EQ(board.surface->NotifyPictureAt(QPoint(20, 20)), nullptr);
}

TEST(PictureAccessibility, ThePressActionIsTheClickOfANotifyPictureOnly)
{
    HitBoard board;
    QSignalSpy clicked(board.lower, &CWindowlessPicture::clicked);
    // This same pointer is used again after the window is disabled, so the names and the action
    // have to follow the state at the time of the call.
    QAccessibleActionInterface* actions = Accessible(board.lower)->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicked.count(), 1);

    QAccessibleActionInterface* chipActions = Accessible(board.chip)->actionInterface();
    // Both forms are accepted: no action interface at all, or one with an empty list.
    EXPECT_TRUE(chipActions == nullptr || chipActions->actionNames().isEmpty());

    // A disabled window's pictures offer nothing and do nothing.
    board.window.setEnabled(false);
    EXPECT_TRUE(actions->actionNames().isEmpty());
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Still the one click from the first action.
    EXPECT_EQ(clicked.count(), 1);
}

}  // namespace
