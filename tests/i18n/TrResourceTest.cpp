// Checks the shipped translation table against itself and against the phrases the code uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "i18n/TranslationData.h"

namespace fs = std::filesystem;

namespace {

// The path is set when the tests are built. Its parent folder also holds the source folders that
// the phrase scan reads.
const fs::path kResources = BALLSORT_RESOURCES_DIR;

// Parses the file's bytes directly instead of going through Translation, so these tests need no
// engine and change no shared state.
TranslationData Shipped() {
    std::ifstream in(kResources / "tr.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return TranslationData::Parse(text.str());
}

// The "{n}" placeholders of a text, doubled braces skipped, and how many colour spans it has.
std::pair<std::multiset<std::string>, std::size_t> Shape(const std::string& text) {
    // A multiset ignores order, since a translation may move its placeholders about, but still
    // notices one that is dropped or repeated.
    std::multiset<std::string> placeholders;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Skips the second brace here and lets the loop step past it: "{{0}} e {1}" yields only
        // "{1}".
        if ((text[i] == '{' || text[i] == '}') && i + 1 < text.size() && text[i + 1] == text[i]) {
            ++i;
        } else if (text[i] == '{') {
            const std::size_t close = text.find('}', i);
            if (close == std::string::npos) break;
            placeholders.insert(text.substr(i, close - i + 1));
            i = close;
        }
    }
    std::size_t spans = 0;
    // Only opening tags are counted, so a translation that loses or gains a colour span differs
    // from its key.
    for (std::size_t at = text.find("<color="); at != std::string::npos;
         at = text.find("<color=", at + 1))
        ++spans;
    return {placeholders, spans};
}

bool IsIdentifier(char c) {
    // The cast is needed because isalnum is undefined for negative values, which the bytes of
    // accented letters are where char is signed.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// A string literal of a source, with the function it is the first argument of (if any) and the
// character that follows it.
struct Literal {
    // Held with its escapes resolved, so that it can be compared with a key of the table.
    std::string text;
    std::string callee;
    char after = 0;
};

// A small scanner rather than a search for quotes, because quotes also occur in comments and
// character constants. Each branch leaves i on the last character it used up, and the loop's own
// increment moves on from there.
std::vector<Literal> Literals(const std::string& src) {
    std::vector<Literal> found;
    // Here open is the literal's first character and end is one past its last, so the code before
    // and after it can be looked at with blanks skipped.
    const auto record = [&](std::size_t open, std::string text, std::size_t end) {
        Literal literal{std::move(text), "", 0};
        std::size_t k = open;
        while (k > 0 && std::isspace(static_cast<unsigned char>(src[k - 1]))) --k;
        if (k > 0 && src[k - 1] == '(') {
            std::size_t stop = --k;
            while (stop > 0 && std::isspace(static_cast<unsigned char>(src[stop - 1]))) --stop;
            // Walks back over the name before the parenthesis. In Translation::TR("x") it stops at
            // the colon and gives "TR"; a literal that is not a first argument keeps an empty
            // callee.
            std::size_t start = stop;
            while (start > 0 && IsIdentifier(src[start - 1])) --start;
            literal.callee = src.substr(start, stop - start);
        }
        while (end < src.size() && std::isspace(static_cast<unsigned char>(src[end]))) ++end;
        // A comma means that more arguments follow and a closing parenthesis that the literal was
        // the only one; 0 means the source ended.
        literal.after = end < src.size() ? src[end] : 0;
        found.push_back(std::move(literal));
    };
    for (std::size_t i = 0; i < src.size(); ++i) {
        if (src.compare(i, 2, "//") == 0) {
            // Capped because find gives npos for a comment that runs to the end, and the loop's
            // increment would turn that into 0 and start the scan again.
            i = std::min(src.find('\n', i), src.size());
        } else if (src.compare(i, 2, "/*") == 0) {
            i = std::min(src.find("*/", i + 2), src.size()) + 1;
        } else if (src[i] == '\'') {
            // An escaped character is jumped over, so '\'' ends at its last quote, and '"' does
            // not open a string.
            for (++i; i < src.size() && src[i] != '\''; ++i)
                if (src[i] == '\\') ++i;
        } else if (src.compare(i, 2, "R\"") == 0 && (i == 0 || !IsIdentifier(src[i - 1]))) {
            const std::size_t paren = src.find('(', i);
            if (paren == std::string::npos) break;
            // The closing mark repeats the literal's own delimiter: for R"raw(Cru "x")raw" it is
            // )raw", so the quotes inside do not end it.
            const std::string close = ")" + src.substr(i + 2, paren - i - 2) + "\"";
            const std::size_t end = src.find(close, paren);
            if (end == std::string::npos) break;
            record(i, src.substr(paren + 1, end - paren - 1), end + close.size());
            i = end + close.size() - 1;
        } else if (src[i] == '"') {
            std::string text;
            std::size_t j = i + 1;
            for (; j < src.size() && src[j] != '"'; ++j) {
                // A backslash followed by n becomes a line break; otherwise the character after
                // the backslash is taken as it is, so \" gives a plain quote and does not end the
                // literal.
                if (src[j] == '\\' && j + 1 < src.size()) {
                    ++j;
                    text += src[j] == 'n' ? '\n' : src[j];
                } else {
                    text += src[j];
                }
            }
            record(i, std::move(text), j + 1);
            i = j;
        }
    }
    return found;
}

// Key phrases in one source text: literals marked with TR(...) or TRText(...), given to a
// translating SetText together with its arguments, or labels authored with a leading "!" or "#".
std::set<std::string> PhrasesIn(const std::string& source) {
    std::set<std::string> phrases;
    for (const Literal& l : Literals(source)) {
        const bool marked =
            (l.callee == "TR" || l.callee == "TRText") && (l.after == ',' || l.after == ')');
        // So title->SetText("{0} Movimentos", args) counts as a phrase, while
        // moves->SetText("3/12") does not.
        const bool translatedLabel =
            l.callee == "SetText" && l.after == ',';  // a plain label's has one argument
        if (marked || translatedLabel) phrases.insert(l.text);
        // The capital, brace or angle bracket required after the mark keeps out a colour such as
        // "#1e1e1e" and a lone "!".
        const bool authored = l.text.size() > 1 && (l.text[0] == '!' || l.text[0] == '#') &&
                              (std::isupper(static_cast<unsigned char>(l.text[1])) ||
                               l.text[1] == '{' || l.text[1] == '<');
        // The mark is cut off because the table holds the phrase without it.
        if (authored) phrases.insert(l.text.substr(1));
    }
    return phrases;
}

std::set<std::string> PhrasesInTheCode() {
    std::set<std::string> phrases;
    for (const char* folder :
         {"play", "pet", "menus", "scenes", "monetisation", "audio", "i18n", "util", "app"}) {
        const fs::path dir = kResources.parent_path() / folder;
        if (!fs::exists(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            // The set drops repeats, so a phrase used in several files is checked once.
            phrases.merge(PhrasesIn(text.str()));
        }
    }
    return phrases;
}

TEST(TrResourceTest, OffersTheThreeLanguagesWithBrazilianPortugueseAsTheKey) {
    const TranslationData data = Shipped();
    EXPECT_EQ(data.keyLanguageCode, "pt-BR");
    // A list of pairs rather than a map, so that the order of the languages is compared as well as
    // their names.
    std::vector<std::pair<std::string, std::string>> languages;
    for (const auto& [code, info] : data.languages) {
        EXPECT_EQ(info.code, code);
        languages.emplace_back(code, info.fullName);
    }
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"pt-BR", "Português (Brasil)"}, {"en", "English"}, {"es", "Español"}};
    EXPECT_EQ(languages, expected);
}

TEST(TrResourceTest, EveryPhraseHasBothTranslationsWithTheKeysPlaceholdersAndColourSpans) {
    const TranslationData data = Shipped();
    for (const auto& [phrase, texts] : data.translations) {
        for (const char* code : {"en", "es"}) {
            const auto text = texts.find(code);
            // ASSERT, because the next check reads the text and must not run when the entry is
            // missing.
            ASSERT_TRUE(text != texts.end() && !text->second.empty())
                << code << " missing for: " << phrase;
            // A lost placeholder would drop a value from the shown text, and an extra one could
            // make the phrase impossible to format.
            EXPECT_EQ(Shape(text->second), Shape(phrase)) << code << " of: " << phrase;
        }
    }
}

TEST(TrResourceTest, EveryPhraseTheCodeUsesIsInTheTable) {
    const TranslationData data = Shipped();
    // At run time an unknown phrase just shows its key in whatever language is set, so a forgotten
    // entry is easy to overlook without this check.
    for (const std::string& phrase : PhrasesInTheCode())
        EXPECT_NE(data.translations.find(phrase), data.translations.end())
            << "not translated: " << phrase;
}

TEST(TrResourceTest, ThePhraseScanFindsEveryWayOfMarkingAPhrase) {
    // The sample is itself a raw string and holds another one, so the outer delimiter, src, must
    // differ from the inner raw.
    const std::string source = R"src(
        msgs.push_back(TRText(Translation::TR("Vamos lá!"), std::nullopt));
        auto name = Translation::TR("Tom o gato");
        title->SetText("{0} Movimentos", TRArgs{{std::int64_t{5}}});
        moves->SetText("3/12");
        Label("!Feito!"); Label("#Nível {0}"); Color("#1e1e1e"); Say("!");
        Log::Info("caminho: ");
        TRText("Diz \"oi\"");
        // TR("Comentado") is not code; nor is a quote character: '"', TR(
        TRText(R"raw(Cru "x")raw", std::nullopt);
    )src";
    // Left out are the one-argument SetText, the colour, the lone "!", the log text and the TR
    // call inside the comment.
    const std::set<std::string> expected = {"Vamos lá!", "Tom o gato", "{0} Movimentos", "Feito!",
                                            "Nível {0}", "Diz \"oi\"", "Cru \"x\""};
    EXPECT_EQ(PhrasesIn(source), expected);
}

}  // namespace
