#pragma once
// Keeps the labels of a picture readable: no label covers another label, and none covers
// the drawing it must keep off (load arrows, supports, dimension lines). Each label comes
// with the places it may take, its own place first; labels are settled in order of rank,
// each at its first free place, and a label with no free place is left out. Occupancy is
// kept as one bit per pixel, so a test costs the size of the label, not the number of
// things already drawn.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "graphics/display_list.h"

namespace virmon::graphics {

// A box on the canvas: columns x1 .. x2-1, rows y1 .. y2-1.
struct Box {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The order in which labels are settled: a label never moves for one of a later rank.
enum class LabelRank : uint8_t {
    Fixed,       // captions: drawn where they stand, whatever lies there
    Extreme,     // the beam-wide extreme values of the diagrams
    Reaction,    // support reactions and fixing moments
    Selected,    // the label of the selected load
    Dimension,   // span lengths
    Load,        // load values
    SpanMaximum, // the largest moment of a span, with its abscissa
    Diagram,     // every other value of the diagrams
};

struct LabelSpec {
    LabelRank rank = LabelRank::Diagram;
    Box area;                  // where a place other than the label's own may lie
    bool ownPlaceFirst = true; // the first place is the drawing rule's: taken when free
    bool keepsOffDrawing = true;
};

class LabelBoard {
  public:
    LabelBoard(int width, int height);

    // Drawing that labels keeping off the drawing must not cover.
    void obstacle(Box box);
    // A text item of the list, `width` x `height`, with the places its top-left corner may
    // take in order of preference. Returns the label's number for details and twins.
    size_t label(size_t item, int width, int height, std::vector<Point> places, LabelSpec spec);
    // A second text going with a label at one of the given offsets from the label's place,
    // tried in order at each place; the label takes its place without the detail when no
    // offset is free there.
    void detail(size_t label, size_t item, int width, int height, std::vector<Point> offsets);
    // A text drawn again over a label (the selected load in red): it stands where the label
    // stands and goes when the label goes.
    void twin(size_t label, size_t item);

    // Settles every label, moves its texts to the places found and removes the texts left
    // out from the list.
    void arrange(DisplayList& list);

  private:
    struct Detail {
        size_t item = 0;
        int width = 0, height = 0;
        std::vector<Point> offsets;
    };
    struct Request {
        size_t item = 0;
        int width = 0, height = 0;
        std::vector<Point> places;
        LabelSpec spec;
        std::vector<Detail> details;
        std::vector<size_t> twins;
    };
    // One bit per pixel of the canvas; what lies off the canvas is not kept.
    class Occupancy {
      public:
        Occupancy(int width, int height);
        void mark(Box box);
        bool anySet(Box box) const;

      private:
        bool clip(Box& box) const;
        int width_, height_, words_;
        std::vector<uint64_t> bits_;
    };

    bool free(const Box& box, bool keepsOffDrawing) const;
    bool inside(const Box& box, const Box& area) const;
    // Finds the request its place, moves its texts there, or marks them all as left out.
    void settle(const Request& request, DisplayList& list, std::vector<char>& leftOut);

    int width_, height_;
    Occupancy drawing_, labels_;
    std::vector<Request> requests_;
};

} // namespace virmon::graphics
