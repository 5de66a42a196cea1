/*
 * Fills the model's two lookup tables by arithmetic.
 */
#include "model/model.h"

void FillPow2(Model& m) {
  uint32_t bit = 1;
  for (int k = 1; k <= 32; ++k, bit <<= 1) m.Pow2[k] = static_cast<int32_t>(bit);
}

void FillCardTable(Model& m) {
  for (int k = 0; k <= kMaxCardId; ++k) {
    // Card 57 folds to 5, giving rank 2, suit 1; id 0 reads as card 1.
    const int a = k == 0 ? 1 : (k > 52 ? k - 52 : k);
    m.Cards[k] = CardInfo{(a - 1) / 4 + 1, (a - 1) % 4 + 1};
  }
}
