// What the status bar below the table tells, as facts the window words: the cards still to come
// after deals and recycles.
#pragma once

#include <vector>

#include "model/model.h"

struct StockCount {
  enum class Kind {
    Stock,       // a stock that deals onto its waste: "Stock 21"
    Reserve,     // Four's second stock, which deals one card to a free pile: "Reserve 13"
    DealReserve  // Spider's and Easthaven's reserve of whole deals: "Reserve 40, 4 deals left"
  };
  Kind What;
  int Cards;
  int DealsLeft;  // DealReserve only
};

// The stocks of the table in pile order, then the reserve of deals; empty for games with none.
std::vector<StockCount> TableCounts(const Model& m);
