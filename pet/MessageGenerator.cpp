// The pet's messages and the pets' names, marked for translation at display time.
#include "pet/MessageGenerator.h"

#include "engine/platform/Random.h"
#include "engine/platform/Services.h"
#include "i18n/Translation.h"

namespace {

// A marked message whose <color={0}> spans take the highlight colour.
TRText Highlighted(std::string marked) {
    // The colour is the only value and has position 0, so every {0} in a phrase takes it:
    // "<color={0}>4 bolas</color>" is shown as <color="purple">4 bolas</color>. A phrase that
    // needs further values must build its own list, as Help does.
    return TRText(std::move(marked),
                  std::vector<TRValue>{std::string(MessageGenerator::HIGHLIGHT_COLOR)});
}

}  // namespace

// Each list element is a message of its own, so index 1 yields two, told in list order. The
// phrases double as translation keys: a changed wording, even a comma, needs the same change in
// the translations.
MessageGenerator::Messages MessageGenerator::TutorialMessages(int levelIndex) const {
    switch (levelIndex) {
        case 0:
            return {Highlighted(
                Translation::TR("Siga minha mão! As bolas com <color={0}>cores iguais</color> "
                                "devem ser agrupadas no <color={0}>mesmo tubo</color>.",
                                false))};
        case 1:
            return {Highlighted(Translation::TR(
                        "As bolas podem ser movidas para os <color={0}>tubos vazios</color> ou "
                        "sobre outras bolas com a <color={0}>mesma cor</color>.",
                        false)),
                    Highlighted(Translation::TR("Só cabem <color={0}>4 bolas</color> em cada tubo.",
                                                false))};
        case 2:
            return {Highlighted(Translation::TR(
                "Agora é com você, se precisar da <color={0}>minha ajuda</color> é só me chamar.",
                false))};
        default:
            // An empty list means nothing to say; Pet::ShowMessageCo returns on it before it moves
            // the pet or hides the call button.
            return {};
    }
}

MessageGenerator::Messages MessageGenerator::NoMoreMoves() const {
    return {Highlighted(Translation::TR(
        "<color={0}>Não há mais movimentos</color> para vencer esta partida.", false))};
}

MessageGenerator::Messages MessageGenerator::Congratulations() const {
    // The draw covers 0 to 5: five cases and the default, which takes the 5. A seventh phrase
    // needs both a wider range and a case of its own, or the default would come up twice as often.
    switch (engine::Services::GetRandom().Range(0, 6)) {
        case 0:
            return {TRText(Translation::TR("Muito bem!", false))};
        case 1:
            return {TRText(Translation::TR("Sensacional!", false))};
        case 2:
            return {TRText(Translation::TR("É isso aí!", false))};
        case 3:
            return {TRText(Translation::TR("Incrível!", false))};
        case 4:
            return {TRText(Translation::TR("Parabéns!", false))};
        default:
            return {TRText(Translation::TR("Excelente!", false))};
    }
}

// Said when a help ends with the board still unsolved and the tubes are handed back to the player.
MessageGenerator::Messages MessageGenerator::YourTime() const {
    return {TRText(Translation::TR("Agora é com você!", false))};
}

// Said when the help itself makes the winning move, in place of a congratulation.
MessageGenerator::Messages MessageGenerator::ThatsIt() const {
    return {TRText(Translation::TR("Feito!", false))};
}

// The reply to a call for help on a board already reported as having no more moves.
MessageGenerator::Messages MessageGenerator::DenyHelp() const {
    return {TRText(Translation::TR("Eu não posso ajudar nessa situação...", false))};
}

// Said when the offer ends unpaid, whichever way the player left it.
MessageGenerator::Messages MessageGenerator::HelpCancel() const {
    return {TRText(Translation::TR("Talvez outra hora...", false))};
}

MessageGenerator::Messages MessageGenerator::HelpStart() const {
    return {TRText(Translation::TR("Vamos lá!", false))};
}

// Question and request are separate messages; the rating prompt opens after the second.
MessageGenerator::Messages MessageGenerator::RateUs() const {
    return {TRText(Translation::TR("Está curtindo o game?", false)),
            TRText(Translation::TR("Poderia nos avaliar?", false))};
}

MessageGenerator::Messages MessageGenerator::Thanks() const {
    return {TRText(Translation::TR("Valeu.", false))};
}

// Pet puts only the first message in front of a repeated offer, so that one must make sense
// without the second.
MessageGenerator::Messages MessageGenerator::YHelpNoRepeat() const {
    return {TRText(Translation::TR("Já te ajudei nesse nível...", false)),
            TRText(Translation::TR("Agora é com você!", false))};
}

// Values are matched by position: 0 the colour, 1 the name, 2 the number of moves. Pet 2 with 5
// moves says "Eu, José o loro, te ajudarei com 5 movimentos." Reordering the list without
// renumbering the phrase would put the name where the colour belongs.
MessageGenerator::Messages MessageGenerator::Help(int petIndex, int moves) const {
    return {
        TRText(Translation::TR(
                   "Eu, <color={0}>{1}</color>, te ajudarei com <color={0}>{2}</color> movimentos.",
                   false),
               std::vector<TRValue>{std::string(HIGHLIGHT_COLOR), PetNameByIndex(petIndex),
                                    static_cast<std::int64_t>(moves)})};
}

// The index is the one the save file keeps and the pet's sprites are grouped by. Reordering the
// cases would rename pets that players have already chosen, so new names belong at the end, with
// PET_COUNT raised to match.
std::string MessageGenerator::PetNameByIndex(int index) const {
    switch (index) {
        case 0:
            return Translation::TR("Manu a estrela", false);
        case 1:
            return Translation::TR("Plineo o panda", false);
        case 2:
            return Translation::TR("José o loro", false);
        case 3:
            return Translation::TR("Caco o macaco", false);
        case 4:
            return Translation::TR("Juju a coelha", false);
        case 5:
            return Translation::TR("Tom o gato", false);
        case 6:
            return Translation::TR("Doug o cachorro", false);
        case 7:
            return Translation::TR("Dino o dinossauro", false);
        case 8:
            return Translation::TR("Clark o pato", false);
        case 9:
            return Translation::TR("Tobias o peixe", false);
        default:
            return "";
    }
}
