// SPDX-License-Identifier: MIT
#include "design/form1_design.h"

#include "platform/catalogue/catalogue.h"
#include "platform/raster/picture_density.h"

namespace grafolin::design {

namespace {

// Describes the main window purely as constant data, with no code that runs. The form at the end
// gathers the menu, control and tab-order arrays by span, so these must have static storage and
// outlive it. Controls refer to each other by name strings, which the compiler doesn't check: a
// renamed control has to be renamed in every list here.
constexpr Font kButtonFont{.pixelHeight = 13, .bold = true};

// The "&" stands before the O, so Alt+O chooses the item.
constexpr MenuItem kMainMenu1Items[] = {
    {.name = "Oprogramu1", .caption = N_("&O programu")},
};

// The starting texts form a valid input: n = 2, a = 1 and the symmetric range -3 to 3 give y =
// x^2. They are bare numbers, so they skip the N_ marking that the wording has.
constexpr Control kControls[] = {
    {.name = "Label1",
     .kind = ControlKind::Label,
     .bounds = {8, 58, 45, 13},
     .text = N_("Zadejte n"),
     .focusControl = "Edit1"},
    {.name = "Label4",
     .kind = ControlKind::Heading,
     .bounds = {248, 8, 405, 20},
     .text = N_("Graf mocninné funkce y=a*x^n, kde n je přirozené číslo."),
     .font = Font{.pixelHeight = 16},
     .textColor = 0xFF0000,
     .background = 0xC0C0C0},
    {.name = "obrazek",
     .kind = ControlKind::Picture,
     .bounds = {120, 72, kDesignedPictureWidth, kDesignedPictureHeight},
     .accessibleName = N_("Graf")},
    {.name = "Label5",
     .kind = ControlKind::Label,
     .bounds = {8, 122, 23, 13},
     .text = N_("Xmin"),
     .focusControl = "Edit4"},
    {.name = "Label6",
     .kind = ControlKind::Label,
     .bounds = {8, 153, 26, 13},
     .text = N_("Xmax"),
     .focusControl = "Edit5"},
    // The double space and the trailing one belong to the text.
    {.name = "Label7",
     .kind = ControlKind::Label,
     .bounds = {160, 40, 584, 13},
     .text = N_("Pro správné zobrazení os je třeba dvojice mezí Xmin, Xmax  zadávat symetricky "
                "vzhledem k počátku soustavy souřadnic 0. ")},
    {.name = "Label2",
     .kind = ControlKind::Label,
     .bounds = {8, 90, 45, 13},
     .text = N_("Zadejte a"),
     .focusControl = "Edit2"},
    {.name = "Edit1", .kind = ControlKind::Field, .bounds = {64, 56, 41, 21}, .text = "2"},
    {.name = "Button1",
     .kind = ControlKind::Button,
     .bounds = {8, 360, 81, 33},
     .text = N_("Kreslení"),
     .font = kButtonFont},
    {.name = "Button3",
     .kind = ControlKind::Button,
     .bounds = {8, 472, 65, 33},
     .text = N_("Konec"),
     .font = kButtonFont},
    {.name = "Edit4", .kind = ControlKind::Field, .bounds = {64, 120, 41, 21}, .text = "-3"},
    {.name = "Edit5", .kind = ControlKind::Field, .bounds = {64, 152, 41, 21}, .text = "3"},
    {.name = "Button4",
     .kind = ControlKind::Button,
     .bounds = {8, 416, 73, 33},
     .text = N_("Mazání"),
     .font = kButtonFont,
     .textColor = 0x000000},
    {.name = "Edit2", .kind = ControlKind::Field, .bounds = {64, 88, 41, 21}, .text = "1"},
};

// Edit2 comes last although it stands second in the column of fields. A new control that Tab
// should reach needs an entry here as well as in kControls.
constexpr std::string_view kTabOrder[] = {"Edit1", "Button1", "Button3", "Edit4",
                                          "Edit5", "Button4", "Edit2"};

}  // namespace

// A control without its own font gets the 11-pixel one.
const FormDesign kForm1 = {
    .name = "Form1",
    .caption = N_("Grafolin"),
    .bounds = {5, 3, 794, 568},
    .clientWidth = 786,
    .clientHeight = 517,
    .font = {.pixelHeight = 11},
    .menu = Menu{.name = "MainMenu1", .items = kMainMenu1Items},
    .controls = kControls,
    .tabOrder = kTabOrder,
};

// Position carries the meaning: index 1 is a, in Edit2, and index 2 is Xmin, in Edit4. This
// differs from the tab order, so neither list can stand in for the other.
const std::array<std::string_view, 4> kFieldControls = {"Edit1", "Edit2", "Edit4", "Edit5"};

// Holds wording only; the possible answers are not part of the design.
const BoxDesign kCloseConfirmation = {
    .caption = N_("Confirm"),
    .text = N_("Opravdu chcete skončit?"),
};

}  // namespace grafolin::design
