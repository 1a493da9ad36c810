#include "search/Autopilot.h"

#include "state/Convert.h"

namespace dorvak {

namespace {
// Sets the leg flag of the leg that holds count c, the legs tested in the
// order they are flown: long leg 0, cross leg 0, long leg 1, ...
void legTest(BasQor& q, double c, double cross, double leg) {
    q.TransN = 0;
    q.TransS = 0;
    q.TransE = 0;
    const double cycle = cross + leg;
    for (int k = 0; k < kTransLegs; ++k) {
        const double start = k * cycle;
        if (start <= c && c < start + leg) {
            (k % 2 == 0 ? q.TransN : q.TransS) = 1;
            return;
        }
        if (start + leg <= c && c < (k + 1) * cycle) {
            q.TransE = 1;
            return;
        }
    }
}
}  // namespace

bool autopilotStep(BasQor& q, SearchControls& ctl) {
    if (ctl.selected() == Heading::Pause) return true;
    if (!ctl.ticked(Box::Count) && !ctl.ticked(Box::GenSpace)) return true;

    // Both ticked: the local box is seen first and clears the general one.
    if (ctl.ticked(Box::Count)) {
        q.TransLeg = kLocalLeg;
        ctl.setTicked(Box::GenSpace, false);
    }
    if (ctl.ticked(Box::GenSpace)) {
        q.TransLeg = kGeneralLeg;
        ctl.setTicked(Box::Count, false);
    }

    const double c = q.CntTrans;
    const double cross = q.TransStep;
    const double leg = q.TransLeg;
    if (c >= kTransLegs * (cross + leg)) {
        ctl.setTicked(Box::GenSpace, false);
        ctl.setTicked(Box::Count, false);
        q.CntTrans = 0;
        ctl.select(Heading::Pause);
        return false;
    }

    legTest(q, c, cross, leg);
    q.CntTrans = clamp32(static_cast<long long>(q.CntTrans) + 1);
    if (q.TransN == 1)
        ctl.select(Heading::N);
    else if (q.TransE == 1)
        ctl.select(Heading::E);
    else if (q.TransS == 1)
        ctl.select(Heading::S);
    ctl.setNumber(ReadOut::Count, q.CntTrans);
    return true;
}

}  // namespace dorvak
