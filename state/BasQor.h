#pragma once
// The scenario state of the simulator: every value that outlives one event
// handler. One instance lives for the whole program and is handed by reference
// to every form and rule. Lists are indexed from 0 and used from 1; row 0
// stays 0. Widths are those of the data model: int16_t, int32_t, double.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace dorvak {

using List16 = std::vector<int16_t>;  // variable-length list, rows 0..N
using Rows20 = std::array<int16_t, 21>;  // target rows 0..20
using BlockRows16 = std::array<int16_t, 11>;  // block rows 0..10, 1..6 used
using BlockRows32 = std::array<int32_t, 11>;

constexpr int kTargetRows = 20;     // targets 1..20
constexpr int kBlockSlots = 500;    // band slots of one block, rows 1..500
constexpr int kScatRows = 1000;     // rows of the scattered-band lists
constexpr int16_t kNotPlanted = 5000;  // flag view position of a flag not planted

// Bands of one band block (the data model's Blk1X ... Blk6Size, Blk1W ...).
struct BlockBands {
    int32_t W = 0;  // filled width (BlkNW)
    int32_t H = 0;  // filled height (BlkNH)
    int16_t NumBnd = 0;  // BlkNNumBnd
    std::array<int16_t, kBlockSlots + 1> Rad{};
    std::array<int16_t, kBlockSlots + 1> Size{};
    std::array<int16_t, kBlockSlots + 1> X{};
    std::array<int16_t, kBlockSlots + 1> Y{};
};

struct BasQor {
    // BandList
    List16 BndX, BndY, BndRad, BndSize;
    int16_t NumBndScat = 0;
    int16_t NumBnd = 0;

    // BandMarks
    List16 BndVis, BndSeen, BlockFound;

    // SprayCopy
    List16 SprayX, SprayY, SprayRad, SpraySize;

    // MapCopy
    List16 MapX, MapY, MapRad;

    // BandBlock
    int16_t NumBlk = 0;
    BlockRows32 BlkW{}, BlkH{}, BlkArea{}, BlkBndArea{};
    BlockRows16 BlkX{}, BlkY{}, LocEast{}, LocNorth{};
    std::array<BlockBands, 7> Blk{};  // Blk[1] .. Blk[6]

    // ScatBands: working lists of the field generation
    std::array<int16_t, kScatRows + 1> ScatX{}, ScatY{}, ScatRad{}, ScatSize{};

    // ClustParams
    int16_t NumBndBase = 0;
    int16_t ClustLevel = 0;
    int16_t ClustFactor = 0;
    int16_t NumClustPass = 0;

    // SearchSettings
    int16_t VRange = 0;
    int16_t VisRange = 0;
    int32_t SearchHr = 0;
    int16_t RadVis = 0;
    int16_t PerVis = 0;
    int16_t AirSearch = 0;
    int16_t RetainBnd = 0;
    int16_t ShowCoord = 0;
    int16_t LocalInfo = 0;

    // Searcher
    int16_t CntSlow = 0;
    int32_t PosEast = 0;
    int32_t PosSouth = 0;
    double LapseCnt = 0;
    int16_t StartEast = 0;
    int16_t StartSouth = 0;
    // The shifts the search has applied to BndX, BndY since the band list was
    // made, summed: the search screen's load takes them off again when it puts
    // the searcher back at the start.
    int32_t BndShiftEast = 0;
    int32_t BndShiftSouth = 0;

    // Search screen loading counters (live as long as the program)
    int16_t LocalCnt = 0;
    int16_t CntPerVis = 0;

    // Transect
    int32_t CntTrans = 0;
    double TransLeg = 0;
    double TransStep = 0;
    int16_t TransN = 0, TransS = 0, TransE = 0;

    // TargetList; flag lists indexed [flag 1..4][target 1..20]
    int16_t CntTarg = 0;
    int16_t CntFlag = 0;
    std::array<Rows20, 5> FlagX{}, FlagY{};
    std::array<Rows20, 5> FlagScrX{}, FlagScrY{};
    Rows20 TargX{}, TargY{};
    std::array<int32_t, 21> TargArea{};
    std::array<int16_t, 5> CurFlagX{}, CurFlagY{};
    int16_t TargNo = 0;

    // RunTotals
    double TotSpray = 0;
    int32_t ATreat = 0;  // hectares; 32 bits so the whole field fits
    int16_t ABndTreat = 0;  // quarter-hectares
    int16_t NumBndTreat = 0;
};

// Every flag of targets 1..20 off the search view (not planted).
inline void clearFlagViews(BasQor& q) {
    for (std::size_t k = 1; k <= 4; ++k) {
        for (std::size_t t = 1; t <= kTargetRows; ++t) {
            q.FlagScrX[k][t] = kNotPlanted;
            q.FlagScrY[k][t] = kNotPlanted;
        }
    }
}

// Creates a variable-length list zero-filled with rows 0..n, discarding the old rows.
inline void createList(List16& list, int n) { list.assign(static_cast<std::size_t>(n) + 1, 0); }

// True when row i exists in the list (rows 0..size-1).
inline bool hasRow(const List16& list, int i) { return i >= 0 && static_cast<std::size_t>(i) < list.size(); }

// Rows 1..n that every one of the lists holds: n, or fewer where a list ends sooner; never below 0.
inline int rowsHeld(int n, std::initializer_list<const List16*> lists) {
    for (const List16* list : lists) n = std::min(n, static_cast<int>(list->size()) - 1);
    return std::max(n, 0);
}

}  // namespace dorvak
