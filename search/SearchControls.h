#pragma once
// What the search tick needs of the search screen's controls. The form
// implements it over its real controls; tests can implement it over plain
// values. Setting a check box or selecting an option raises its Click handler
// exactly as the control layer does (a box only on a change, inside the call).

#include "search/Headings.h"
#include "state/Surface.h"

namespace dorvak {

// The searcher's pixel on the search view, both axes: the world scrolls under it.
constexpr int kViewCentre = 270;

enum class Box { Slow, Block, Mark, Flag, Confirm, Count, GenSpace, ShowAll };

// Controls whose visibility the tick changes.
enum class Ctl { Mark, Block, Marking, FlagLabel, FlagText, Flag, Confirm, Cancel, ConfirmLabel, ListFull };

// Read-outs the tick writes numbers into.
enum class ReadOut { Flag, Target, Count, LapseHr, HrLeft, East, South };

class SearchControls {
public:
    virtual ~SearchControls() = default;

    virtual Heading selected() const = 0;
    // Selects an option (raising its Click handler, Pause's included).
    virtual void select(Heading h) = 0;
    // Leaves no option of the compass rose selected; raises nothing.
    virtual void clearSelection() = 0;

    virtual bool ticked(Box b) const = 0;
    virtual void setTicked(Box b, bool on) = 0;

    virtual void setVisible(Ctl c, bool on) = 0;
    virtual bool isVisible(Ctl c) const = 0;

    virtual void setNumber(ReadOut r, double value) = 0;

    // The search view (540 x 540, the searcher at (270, 270)).
    virtual Surface& view() = 0;
    // Shows the 540 x 540 window of the scene picture whose top left pixel is
    // (clipX, clipY) as the view's background, stretched to its inner size.
    virtual void showSceneWindow(int clipX, int clipY) = 0;
};

}  // namespace dorvak
