// Inside the platform layer: the accessible interface of the manual's page (a text browser) and
// of its links. Use it from the manual's window alone: it makes the interface when Qt asks for the
// page's, and tells it what the keys did (a Tab onto a link, the caret moved off one, a new page).
#pragma once

class QAccessibleInterface;
class QTextBrowser;

namespace plat {

// The page's interface: a document named by its title, read as text, its links its children.
QAccessibleInterface* makePageAccessible(QTextBrowser* page);

// The link whose text holds the position; -1 when none (or the page has no interface yet).
int pageLinkAt(QTextBrowser* page, int position);
// The keys moved onto the link at the position: it becomes the focus screen readers follow.
void focusPageLinkAt(QTextBrowser* page, int position);
// The caret moved: off the link the keys were on, the page is the focus again, told so (a screen
// reader follows the caret of the focus it was told only).
void pageCaretMoved(QTextBrowser* page);
// A new page shows: its links and its text are read anew. False when the page has no interface.
bool pageReplaced(QTextBrowser* page);

}  // namespace plat
