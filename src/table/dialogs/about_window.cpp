#include "table/dialogs/about_window.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "state/state_directory.h"
#include "state/state_file.h"
#include "table/dialogs/about_page.h"

namespace {

// The texts of this file, in the player's language.
struct AboutWindowText {
  Q_DECLARE_TR_FUNCTIONS(AboutWindow)
};

class AboutWindow : public QDialog {
 public:
  AboutWindow(QWidget* parent, const std::string& version) : QDialog(parent), version_(version) {
    setObjectName("AboutWindow");
    setWindowTitle(AboutWindowText::tr("About Ziduzezov"));
    // Closing the table ends the program even while this window is open.
    setAttribute(Qt::WA_QuitOnClose, false);

    page_ = new QTextBrowser(this);
    page_->setObjectName("AboutText");
    page_->setAccessibleName(AboutWindowText::tr("About Ziduzezov"));
    page_->setOpenLinks(false);
    // The page carries its own dark inks, chosen for the white page a browser shows: it keeps
    // that paper under a dark desktop palette too, where its inks would not read.
    QPalette paper = page_->palette();
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Text, Qt::black);
    page_->setPalette(paper);
    note_ = new QLabel(this);
    note_->setObjectName("AboutNote");
    note_->setWordWrap(true);
    note_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    note_->hide();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    open_ =
        buttons->addButton(AboutWindowText::tr("&Open in Browser"), QDialogButtonBox::ActionRole);
    open_->setObjectName("OpenAboutPage");
    connect(open_, &QPushButton::clicked, this, [this] { openInBrowser(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page_, 1);
    layout->addWidget(note_);
    layout->addWidget(buttons);
    resize(620, 520);
  }

  // Writes the page as About always has, and shows its content here.
  void refresh() {
    const std::filesystem::path dir = StateDirectory();
    page_->setHtml(QString::fromLatin1(AboutPageText(version_, dir / kStateFileName)));
    say(QString::fromStdString(WriteAboutPage(dir, version_)));
  }

 private:
  void openInBrowser() {
    const std::filesystem::path dir = StateDirectory();
    if (const std::string error = WriteAboutPage(dir, version_); !error.empty()) {
      say(QString::fromStdString(error));
      return;
    }
    const std::filesystem::path page = dir / kAboutPageName;
    say(OpenWithTheDefaultProgram(page)
            ? QString()
            : AboutWindowText::tr("No program opened %1. The page is shown above.")
                  .arg(QString::fromStdString(page.string())));
  }

  void say(const QString& text) {
    note_->setText(text);
    note_->setVisible(!text.isEmpty());
  }

  std::string version_;
  QTextBrowser* page_;
  QLabel* note_;
  QPushButton* open_;
};

}  // namespace

void ShowAboutWindow(QWidget* parent, const std::string& version) {
  auto* window = parent != nullptr ? parent->findChild<AboutWindow*>("AboutWindow") : nullptr;
  if (window == nullptr) window = new AboutWindow(parent, version);
  window->refresh();
  window->show();
  window->raise();
  window->activateWindow();
}
