// The catalogue of everything the pet says: each operation returns a fresh list of messages.
#pragma once

#include <string>
#include <vector>

#include "core/SingletonBase.h"
#include "i18n/TRText.h"

// The texts are the Portuguese key phrases; the bubble's label translates them when it shows
// them, so a language change on screen re-translates them too. Stateless; any thread.
class MessageGenerator final : public SingletonBase<MessageGenerator> {
public:
    using Messages = std::vector<TRText>;

    // The parameter of the <color={0}> spans, with its quotes: the span reads <color="purple">.
    static constexpr const char* HIGHLIGHT_COLOR = "\"purple\"";
    static constexpr const char* DEFAULT_COLOR = "#1e1e1e";
    static constexpr int PET_COUNT = 10;

    Messages TutorialMessages(int levelIndex) const;
    Messages NoMoreMoves() const;
    // One of six, drawn from the platform's general random source.
    Messages Congratulations() const;
    Messages YourTime() const;
    Messages ThatsIt() const;
    Messages DenyHelp() const;
    Messages HelpCancel() const;
    Messages HelpStart() const;
    Messages RateUs() const;
    Messages Thanks() const;
    Messages YHelpNoRepeat() const;
    Messages Help(int petIndex, int moves) const;
    // "" for an index outside 0 to 9.
    std::string PetNameByIndex(int index) const;

private:
    friend class SingletonBase<MessageGenerator>;
    MessageGenerator() = default;
};
