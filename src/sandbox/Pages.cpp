/*
 * Turns a path into one of four fixed HTML pages. A table maps the start of a path to a page, and
 * the page's title and text are put into a shared template. A path that matches no entry yields
 * nothing, which leaves the caller to answer it.
 */
#include "sandbox/Pages.h"

#include <fmt/format.h>

namespace qm::sandbox {
namespace {

// Both views point at string literals, which live as long as the program, so the pages can be
// constants.
struct Page {
    std::string_view title;
    std::string_view text;
};

constexpr Page kPrivacy{
    "Privacy",
    "Your progress, balances and settings, a device id and a short log of recent play are kept in the game's data "
    "folder on this computer. Nothing is sent anywhere else, and there are no analytics. Delete that folder and all "
    "of it is gone."};
constexpr Page kTerms{
    "Terms",
    "Quillmere is a game. Its coins and dollars are part of the game and have no value outside it. Purchases are test "
    "purchases that charge nothing, and a cash-out request pays nothing."};
constexpr Page kRating{"Rate Quillmere",
                       "This copy of the game belongs to no store, so there is nowhere to leave a rating and no update "
                       "to fetch. Thank you for playing."};
constexpr Page kShare{"Share Quillmere",
                      "This page exists only on this computer while the game runs, so its address will not work for a "
                      "friend. Nothing has been posted or sent."};

/// By the start of the path.
constexpr std::pair<std::string_view, const Page*> kPages[] = {
    {"/privacy.html", &kPrivacy},
    {"/terms.html", &kTerms},
    {"/tessel/evaluate.html", &kRating},
    {"/ios/tessel/evaluate.html", &kRating},
    {"/tessel/share.html", &kShare},
    {"/tessel/fbshare/", &kShare},
    {"/link/", &kShare},
};

// Title and text are inserted without escaping, so they must be valid HTML as written, with an
// ampersand as an entity. The template is a format string: a literal brace in it, as in a style
// sheet, would have to be doubled.
std::string render(const Page& page) {
    return fmt::format(R"(<!doctype html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width">
<title>{0}</title>
<body style="max-width: 34em; margin: 4em auto; padding: 0 1em; font: 1.1em/1.6 sans-serif;
             background: #FFF8E8; color: #24365F">
<h1>{0}</h1>
<p>{1}</p>
<p><small>Served by Quillmere's sandbox, the stand-in server on this computer.</small></p>
</body>
</html>
)",
                       page.title, page.text);
}

}  // namespace

std::optional<std::string> findPage(std::string_view path) {
    // No entry is the start of another, so their order does not matter; a new one that overlaps
    // must come before the shorter. "/link/" takes whatever follows it, such as "/link/abc".
    for (const auto& [start, page] : kPages) {
        if (path.starts_with(start)) return render(*page);
    }
    return std::nullopt;
}

}  // namespace qm::sandbox
