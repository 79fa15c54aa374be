// SPDX-License-Identifier: MIT
#include "design/form2_design.h"

#include "platform/catalogue/catalogue.h"

namespace grafolin::design {

namespace {

constexpr Control kControls[] = {
    // The spaces at the ends of lines and the double ones inside them belong to the text.
    {.name = "Memo1",
     .kind = ControlKind::Memo,
     .bounds = {12, 16, 437, 169},
     .text =
         N_("     Program vykresluje grafy mocninných funkcí pro kladná n. \n"
            "     Meze na ose x  je nutno volit symetricky, meze na ose y se dopočítávají "
            "automaticky. \n"
            "\n"
            "Volby:\n"
            "\n"
            "Kreslení - po zadání všech údajů se vykreslí graf.\n"
            "Mazání - možno začít vše od začátku včetně jiných mezí na  ose x, po zadání údajů \n"
            "               stiskněte tlačítko Kreslení.\n"
            "Konec - ukončení aplikace.\n"
            "\n")},
    // TRANSLATORS: the About window's button, which closes that window.
    {.name = "Button1",
     .kind = ControlKind::Button,
     .bounds = {392, 192, 57, 25},
     .text = NC_("About", "Konec")},
};

constexpr std::string_view kTabOrder[] = {"Memo1", "Button1"};

}  // namespace

const FormDesign kForm2 = {
    .name = "Form2",
    .caption = N_("O programu"),
    .bounds = {146, 188, 469, 260},
    .clientWidth = 461,
    .clientHeight = 233,
    .font = {.pixelHeight = 11},
    .controls = kControls,
    .tabOrder = kTabOrder,
};

}  // namespace grafolin::design
