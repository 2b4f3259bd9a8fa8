// The pet's messages and the pets' names, marked for translation at display time.
#include "pet/MessageGenerator.h"

#include <array>

#include "engine/Random.h"
#include "engine/Services.h"
#include "i18n/Translation.h"

namespace {

// A message whose <color={0}> spans take the highlight colour.
TRText Highlighted(const char* text) {
    return TRText(Translation::TR(text, false),
                  std::vector<TRValue>{std::string(MessageGenerator::HIGHLIGHT_COLOR)});
}

TRText Plain(const char* text) { return TRText(Translation::TR(text, false)); }

}  // namespace

MessageGenerator::Messages MessageGenerator::TutorialMessages(int levelIndex) const {
    switch (levelIndex) {
        case 0:
            return {Highlighted("Siga minha mão! As bolas com <color={0}>cores iguais</color> devem ser agrupadas no "
                                "<color={0}>mesmo tubo</color>.")};
        case 1:
            return {Highlighted("As bolas podem ser movidas para os <color={0}>tubos vazios</color> ou sobre outras "
                                "bolas com a <color={0}>mesma cor</color>."),
                    Highlighted("Só cabem <color={0}>4 bolas</color> em cada tubo.")};
        case 2:
            return {Highlighted("Agora é com você, se precisar da <color={0}>minha ajuda</color> é só me chamar.")};
        default: return {};
    }
}

MessageGenerator::Messages MessageGenerator::NoMoreMoves() const {
    return {Highlighted("<color={0}>Não há mais movimentos</color> para vencer esta partida.")};
}

MessageGenerator::Messages MessageGenerator::Congratulations() const {
    static constexpr std::array<const char*, 6> texts{"Muito bem!", "Sensacional!", "É isso aí!",
                                                       "Incrível!",  "Parabéns!",    "Excelente!"};
    const int pick = engine::Services::GetRandom().Range(0, static_cast<int>(texts.size()));
    return {Plain(texts[static_cast<std::size_t>(pick)])};
}

MessageGenerator::Messages MessageGenerator::YourTime() const { return {Plain("Agora é com você!")}; }

MessageGenerator::Messages MessageGenerator::ThatsIt() const { return {Plain("Feito!")}; }

MessageGenerator::Messages MessageGenerator::DenyHelp() const {
    return {Plain("Eu não posso ajudar nessa situação...")};
}

MessageGenerator::Messages MessageGenerator::HelpCancel() const { return {Plain("Talvez outra hora...")}; }

MessageGenerator::Messages MessageGenerator::HelpStart() const { return {Plain("Vamos lá!")}; }

MessageGenerator::Messages MessageGenerator::RateUs() const {
    return {Plain("Está curtindo o game?"), Plain("Poderia nos avaliar?")};
}

MessageGenerator::Messages MessageGenerator::Thanks() const { return {Plain("Valeu.")}; }

MessageGenerator::Messages MessageGenerator::YHelpNoRepeat() const {
    return {Plain("Já te ajudei nesse nível..."), Plain("Agora é com você!")};
}

MessageGenerator::Messages MessageGenerator::Help(int petIndex, int moves) const {
    return {TRText(Translation::TR("Eu, <color={0}>{1}</color>, te ajudarei com <color={0}>{2}</color> movimentos.",
                                   false),
                   std::vector<TRValue>{std::string(HIGHLIGHT_COLOR), PetNameByIndex(petIndex),
                                        static_cast<std::int64_t>(moves)})};
}

std::string MessageGenerator::PetNameByIndex(int index) const {
    static constexpr std::array<const char*, PET_COUNT> names{
        "Manu a estrela", "Plineo o panda",    "José o loro",    "Caco o macaco", "Juju a coelha",
        "Tom o gato",     "Doug o cachorro", "Dino o dinossauro", "Clark o pato",  "Tobias o peixe"};
    if (index < 0 || index >= PET_COUNT) return "";
    return Translation::TR(names[static_cast<std::size_t>(index)], false);
}
