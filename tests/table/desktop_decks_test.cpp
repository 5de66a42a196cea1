// The desktop's card decks: found in the shared data folders in both layouts, drawn from their
// SVG fitted into the card box, kept on disk, and handed to the table by the loader. The decks
// in tests/data are our own: each card a plain rectangle of a colour that names it.
#include "table/cards/desktop_decks.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <set>

#include "table/cards/deck_cache.h"
#include "table/cards/deck_loader.h"
#include "table/cards/deck_render.h"

namespace {

// Follows a desktop deck from its description to the table, one stage at a time. FindDesktopDecks
// lists the decks in the data folders, RenderDeck turns a deck's SVG into one image per card, and
// the deck cache keeps those images under a size and a stamp of the SVG. DeckLoader joins the
// stages and announces the result by signal. Since each test card is one flat colour, a single
// pixel compared with ColourOf tells which card was drawn.
const QString kDecks = ZDZ_TEST_DECKS;

// The colour the test decks give a face; the back is (10, 20, 30).
QRgb ColourOf(int card) {
  if (card == 52) return qRgb(10, 20, 30);
  // Cards run rank by rank, four suits to a rank: card 5 has rank 2 and suit 2, so its colour is
  // (38, 120, 180). Red alone gives the rank and green the suit, so no two faces share a colour.
  const int rank = card / 4 + 1;
  const int suit = card % 4 + 1;
  return qRgb(rank * 19, suit * 60, 200 - rank * 10);
}

// One string holds ids, names and order, so a single comparison checks all three and a failure
// prints the whole list.
QString Ids(const QList<DesktopDeck>& decks) {
  QStringList ids;
  for (const DesktopDeck& d : decks) ids << d.id + "=" + d.name;
  return ids.join(", ");
}

TEST(DesktopDecks, BothLayoutsAreFoundByTheNameForThePlayersLanguage) {
  EXPECT_EQ(Ids(FindDesktopDecks({kDecks}, "de_DE")),
            "test-squares=Quadrate, sheet_squares.svg=Sheet Squares, "
            "short-deck.svg=Short Deck, test-unreadable=Unreadable");
  // The order follows the shown names: the deck that leads the German list as Quadrate is Squares
  // here and comes third.
  const QList<DesktopDeck> english = FindDesktopDecks({kDecks}, "en_GB");
  ASSERT_EQ(english.size(), 4) << "no deck without its picture file, no file that is no SVG";
  EXPECT_EQ(english[0].name, "Sheet Squares");
  EXPECT_EQ(english[2].name, "Squares");
  EXPECT_EQ(QFileInfo(english[2].svgPath).fileName(), "squares.svg");
}

TEST(DesktopDecks, TheFirstFolderHoldingADeckIdWins) {
  QTemporaryDir home;
  QDir(home.path()).mkpath("carddecks/test-squares");
  QFile description(home.path() + "/carddecks/test-squares/index.desktop");
  ASSERT_TRUE(description.open(QIODevice::WriteOnly));
  description.write("[KDE Backdeck]\nName=Mine\nSVG=mine.svgz\n");
  // Closing flushes the description to disk before the search reads it.
  description.close();
  // The picture has to exist, or the deck would not be listed. Its contents do not matter here, as
  // nothing draws it.
  QFile::copy(kDecks + "/carddecks/test-squares/squares.svg",
              home.path() + "/carddecks/test-squares/mine.svgz");
  const QList<DesktopDeck> decks = FindDesktopDecks({home.path(), kDecks}, "C");
  EXPECT_EQ(Ids(decks),
            "test-squares=Mine, sheet_squares.svg=Sheet Squares, short-deck.svg=Short Deck, "
            "test-unreadable=Unreadable");
  // The look-up of a single deck must keep the same precedence as the list.
  const std::optional<DesktopDeck> one =
      FindDesktopDeck("test-squares", {home.path(), kDecks}, "C");
  ASSERT_TRUE(one);
  EXPECT_EQ(one->name, "Mine");
}

TEST(DesktopDecks, AStoredIdNamesADeckOnlyAsAPlainName) {
  EXPECT_TRUE(FindDesktopDeck("test-squares", {kDecks}, "C"));
  EXPECT_TRUE(FindDesktopDeck("sheet_squares.svg", {kDecks}, "C"));
  // Some of these lead to a real deck folder when joined to a path, such as test-squares/ with its
  // slash, and are still refused; the last two are plain names that stand for no usable deck.
  for (const char* id : {"", ".", "..", "../carddecks/test-squares", "test-squares/",
                         "/usr/share/carddecks/svg-standard", "test-no-picture", "notes.txt"}) {
    EXPECT_FALSE(FindDesktopDeck(id, {kDecks}, "C")) << id;
  }
}

TEST(RenderDeck, EveryCardAtItsPlaceFittedIntoTheBoxAtEverySize) {
  for (const char* deck :
       {"/carddecks/test-squares/squares.svg", "/aisleriot/cards/sheet_squares.svg"}) {
    for (const QSize size : {QSize(71, 96), QSize(107, 144), QSize(142, 192), QSize(213, 288)}) {
      SCOPED_TRACE(std::string(deck) + " " + std::to_string(size.width()));
      const RenderedDeck r = RenderDeck(kDecks + deck, size);
      ASSERT_EQ(r.problem, DeckProblem::None);
      ASSERT_EQ(r.cards.size(), kDeckCardCount);
      // The deck's cards are 2:3, narrower than the box: full height, centred, clear at the sides.
      const int width = size.height() * 2 / 3;
      // At 71 x 96 the card is 64 wide and the margin 7 / 2 = 3. The clear pixels are then looked
      // for at x = 1 and x = 69, a little away from the card's edges at 3.5 and 67.5, where a
      // pixel may be half covered.
      const int margin = (size.width() - width) / 2;
      for (int k = 0; k < kDeckCardCount; ++k) {
        const QImage& card = r.cards[k];
        ASSERT_EQ(card.size(), size);
        EXPECT_EQ(card.pixel(size.width() / 2, size.height() / 2), ColourOf(k)) << k;
        // Colour in the second row from the top shows that the card fills the height of the box.
        EXPECT_EQ(card.pixel(size.width() / 2, 1), ColourOf(k)) << k;
        EXPECT_EQ(qAlpha(card.pixel(margin - 2, size.height() / 2)), 0) << k;
        EXPECT_EQ(qAlpha(card.pixel(size.width() - margin + 1, size.height() / 2)), 0) << k;
      }
    }
  }
}

TEST(RenderDeck, AnUnreadableDeckOrOneLackingACardIsRefused) {
  const RenderedDeck unreadable =
      RenderDeck(kDecks + "/carddecks/test-unreadable/unreadable.svg", QSize(71, 96));
  EXPECT_EQ(unreadable.problem, DeckProblem::Unreadable);
  EXPECT_TRUE(unreadable.cards.isEmpty());
  // A file that does not exist is reported the same way as one that cannot be read.
  EXPECT_EQ(RenderDeck(kDecks + "/gone.svg", QSize(71, 96)).problem, DeckProblem::Unreadable);
  const RenderedDeck shortDeck =
      RenderDeck(kDecks + "/aisleriot/cards/short-deck.svg", QSize(71, 96));
  EXPECT_EQ(shortDeck.problem, DeckProblem::MissingCard);
  EXPECT_EQ(shortDeck.missingCard, "7_heart");
  // One missing card empties the whole result, so a caller never gets part of a deck.
  EXPECT_TRUE(shortDeck.cards.isEmpty());
}

// Each test starts from a freshly written entry for the squares deck at 80 x 108. A failed
// assertion in SetUp skips the test body, so the tests can count on a full set of cards and a file
// on disk.
class DeckCache : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    cards_ = RenderDeck(svg_, size_).cards;
    ASSERT_EQ(cards_.size(), kDeckCardCount);
    file_ = DeckCacheFile(dir_.path() + "/ziduzezov", "test-squares", size_);
    ASSERT_TRUE(WriteDeckCache(file_, size_, StampOf(svg_), cards_));
  }
  QTemporaryDir dir_;
  const QString svg_ = kDecks + "/carddecks/test-squares/squares.svg";
  const QSize size_{80, 108};
  QList<QImage> cards_;
  QString file_;
};

TEST_F(DeckCache, KeptCardsComeBackAsTheyWere) {
  const std::optional<QList<QImage>> kept = ReadDeckCache(file_, size_, StampOf(svg_));
  ASSERT_TRUE(kept);
  ASSERT_EQ(kept->size(), kDeckCardCount);
  for (int k = 0; k < kDeckCardCount; ++k) EXPECT_EQ((*kept)[k], cards_[k]) << k;
  // Neither the entry nor its folder may be readable by other users.
  EXPECT_FALSE(QFileInfo(file_).permissions() & QFileDevice::ReadOther);
  EXPECT_FALSE(QFileInfo(QFileInfo(file_).path()).permissions() & QFileDevice::ReadOther);
}

TEST_F(DeckCache, AnotherSizeOrAnUpdatedDeckIsAMiss) {
  // One pixel of width is enough for a miss, and so is a changed modification time with the same
  // size; cards are never handed out for a near match.
  EXPECT_FALSE(ReadDeckCache(file_, QSize(81, 108), StampOf(svg_)));
  DeckStamp updated = StampOf(svg_);
  updated.modifiedMs += 1000;
  EXPECT_FALSE(ReadDeckCache(file_, size_, updated));
  EXPECT_FALSE(ReadDeckCache(dir_.path() + "/nothing.cards", size_, StampOf(svg_)));
}

TEST_F(DeckCache, ADamagedEntryIsAMiss) {
  QFile f(file_);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  QByteArray bytes = f.readAll();
  // The exclusive or changes the byte whatever it held, and the length stays the same, so only a
  // check of the contents can notice it.
  bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x40);  // one flipped bit
  // Reading left the position at the end; without the seek the bytes would be appended instead of
  // replacing the old ones.
  f.seek(0);
  f.write(bytes);
  f.close();
  EXPECT_FALSE(ReadDeckCache(file_, size_, StampOf(svg_)));
  ASSERT_TRUE(f.resize(bytes.size() - 7));  // cut short
  EXPECT_FALSE(ReadDeckCache(file_, size_, StampOf(svg_)));
}

TEST(DeckCacheFile, NoDeckIdLeadsOutOfTheCacheFolder) {
  const QString dir = "/tmp/cache/ziduzezov";
  std::set<QString> files;
  // Putting an underscore for each awkward character would give a/b, a\b and a_b the same file, so
  // all three are here. The 300 letters are more than common file systems allow in one name.
  const QStringList ids = {"../../etc/passwd",
                           "..",
                           ".",
                           "/abs/path",
                           "a/b",
                           "a\\b",
                           QString("nul") + QChar(0) + "x",
                           QString(300, 'x'),
                           "svg-standard",
                           "Атласные.svgz",
                           "a_b",
                           "a/b "};
  for (const QString& id : ids) {
    const QString file = DeckCacheFile(dir, id, QSize(71, 96));
    EXPECT_EQ(QFileInfo(file).absolutePath(), dir) << id.toStdString();
    EXPECT_FALSE(QFileInfo(file).fileName().startsWith('.')) << id.toStdString();
    files.insert(file);
  }
  EXPECT_EQ(files.size(), size_t(ids.size())) << "every id has a file of its own";
  // Width and height both count in the name, in their order.
  EXPECT_NE(DeckCacheFile(dir, "x", QSize(71, 96)), DeckCacheFile(dir, "x", QSize(96, 71)));
}

class Loader : public ::testing::Test {
 protected:
  // The id must name a deck in the test folder, as the result is dereferenced unchecked.
  DesktopDeck deck(const QString& id) { return *FindDesktopDeck(id, {kDecks}, "C"); }
  QTemporaryDir cache_;
  const QSize size_{71, 96};
};

TEST_F(Loader, DrawsOffTheWindowsThreadThenKeepsTheCardsForTheNextStart) {
  {
    // The inner scope destroys this loader, so the second one can have its cards only from the
    // disk.
    DeckLoader loader(deck("test-squares"), cache_.path());
    QSignalSpy arrived(&loader, &DeckLoader::arrived);
    EXPECT_TRUE(loader.card(5, size_).isNull()) << "nothing yet: the table shows ours meanwhile";
    // settle() waits for the drawing and lets its signal arrive, so the count can be checked
    // straight after.
    loader.settle();
    EXPECT_EQ(arrived.count(), 1);
    EXPECT_EQ(loader.card(5, size_).pixel(35, 48), ColourOf(5));
  }
  DeckLoader again(deck("test-squares"), cache_.path());
  QSignalSpy arrived(&again, &DeckLoader::arrived);
  EXPECT_EQ(again.card(52, size_).pixel(35, 48), ColourOf(52)) << "from the disk at once";
  // Any drawing wrongly started would be finished by now, which gives the count of zero its
  // meaning.
  again.settle();
  EXPECT_EQ(arrived.count(), 0);
}

TEST_F(Loader, ADamagedCacheEntryIsDrawnAgain) {
  const QString file = DeckCacheFile(cache_.path(), "test-squares", size_);
  QDir().mkpath(cache_.path());
  QFile junk(file);
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  // A card of 71 x 96 pixels at 4 bytes takes 27264 bytes, and 53 of them 1444992; with the 48
  // added, the junk is 1445040 bytes long.
  junk.write(QByteArray(48 + 71 * 96 * 4 * 53, 'x'));
  junk.close();
  DeckLoader loader(deck("test-squares"), cache_.path());
  EXPECT_TRUE(loader.card(0, size_).isNull());
  loader.settle();
  EXPECT_EQ(loader.card(0, size_).pixel(35, 48), ColourOf(0));
  // Read past the loader, which would answer from the cards it already holds.
  EXPECT_TRUE(ReadDeckCache(file, size_, StampOf(loader.deck().svgPath))) << "written anew";
}

TEST_F(Loader, ANewSizeShowsTheOldCardsUntilItIsDrawn) {
  DeckLoader loader(deck("sheet_squares.svg"), cache_.path());
  loader.card(0, size_);
  loader.settle();
  const QSize bigger(142, 192);
  // Asking for the new size also starts its drawing. Card 9 is there although only card 0 was
  // requested before, because a deck is drawn as a whole.
  EXPECT_EQ(loader.card(9, bigger).size(), size_) << "the caller scales them meanwhile";
  loader.settle();
  EXPECT_EQ(loader.card(9, bigger).size(), bigger);
  EXPECT_EQ(loader.card(9, bigger).pixel(71, 96), ColourOf(9));
}

TEST_F(Loader, ADeckLackingACardFailsOnceAndGivesNoCards) {
  DeckLoader loader(deck("short-deck.svg"), cache_.path());
  // The spy has to be connected before the first request, which sets off the drawing that fails.
  QSignalSpy failed(&loader, &DeckLoader::failed);
  loader.card(0, size_);
  loader.settle();
  ASSERT_EQ(failed.count(), 1);
  EXPECT_EQ(failed[0][0].value<DeckProblem>(), DeckProblem::MissingCard);
  // Asking again after the failure still gives a null image, so a caller must be ready to go on
  // without this deck.
  EXPECT_TRUE(loader.card(0, size_).isNull());
  EXPECT_TRUE(QDir(cache_.path()).isEmpty()) << "nothing kept of a deck that cannot be shown";
}

}  // namespace
