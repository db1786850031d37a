/*
 * Supplies the wording and the message and help numbers for editing cross-section templates and
 * for placing them at chainages. The texts follow the nesting of the data: a template has layers,
 * a layer has vertices, and an assignment ties a template to a chainage. Each constant pairs a
 * source and number with an English wording, and the two enums hold the numbers that go with
 * messages and help. The prefix TPL_ keeps the constants apart from the other texts in namespace
 * KVE, but the enumerators have no such prefix and share that namespace directly.
 */
#pragma once

#include "GUI_Texts.hpp"
#include "KVE_ConfigModel.hpp"

// The cross-section templates, their layers and vertices, and their assignment along the alignment.
namespace KVE {

constexpr UTL::TextC TPL_C_NAME{APPLICATION, 83, "Name"};
constexpr UTL::TextC TPL_C_LAYERS{APPLICATION, 232, "Layers"};
constexpr UTL::TextC TPL_C_VERTICES{APPLICATION, 245, "Vertices"};
constexpr UTL::TextC TPL_C_CHAINAGE{APPLICATION, 16, "Chainage"};
constexpr UTL::TextC TPL_C_TEMPLATE{APPLICATION, 231, "Template"};
// Measured from the neighbouring vertex, not from the centreline. A vertex at offset 3.5 and rise
// -0.07, followed by one 1.5 further out and 0.06 lower, puts the second at 5.0 and -0.13 from the
// centreline, which is what the two TPL_C_CL_ columns are headed for.
constexpr UTL::TextC TPL_C_H_OFFSET{APPLICATION, 250, "Offset from previous"};
constexpr UTL::TextC TPL_C_V_OFFSET{APPLICATION, 251, "Rise from previous"};
constexpr UTL::TextC TPL_C_SLOPE{APPLICATION, 252, "Slope"};
// Length along the slope, not across: an offset of 4 with a rise of 3 has a slope length of 5.
constexpr UTL::TextC TPL_C_LENGTH{APPLICATION, 253, "Slope length"};
constexpr UTL::TextC TPL_C_HEIGHT{APPLICATION, 254, "Height"};
constexpr UTL::TextC TPL_C_CL_H_OFFSET{APPLICATION, 255, "Offset"};
constexpr UTL::TextC TPL_C_CL_V_OFFSET{APPLICATION, 256, "Rise"};

constexpr UTL::TextC TPL_T_CATALOGUE{APPLICATION, 238, "Templates"};
constexpr UTL::TextC TPL_T_LIST{APPLICATION, 237, "List"};
constexpr UTL::TextC TPL_T_VIEW{APPLICATION, 235, "View"};
constexpr UTL::TextC TPL_T_GENERAL{APPLICATION, 125, "General"};
constexpr UTL::TextC TPL_T_LAYERS{APPLICATION, 244, "Layers"};
constexpr UTL::TextC TPL_T_VERTICES{APPLICATION, 248, "Vertices"};
constexpr UTL::TextC TPL_T_NEW_VERTEX{APPLICATION, 259, "New vertex"};
constexpr UTL::TextC TPL_T_VERTEX{APPLICATION, 258, "Vertex"};
constexpr UTL::TextC TPL_T_INPUT{APPLICATION, 49, "Input"};
constexpr UTL::TextC TPL_T_DETAILS{APPLICATION, 50, "Details"};
constexpr UTL::TextC TPL_T_ASSIGNMENTS{APPLICATION, 229, "Templates along the alignment"};
constexpr UTL::TextC TPL_T_ASSIGNMENT_LIST{APPLICATION, 230, "Assignments"};
constexpr UTL::TextC TPL_T_NEW_ASSIGNMENT{APPLICATION, 233, "New assignment"};
constexpr UTL::TextC TPL_T_EDIT_ASSIGNMENT{APPLICATION, 234, "Edit assignment"};

constexpr UTL::TextC TPL_P_TEMPLATE{APPLICATION, 231, "Template"};
constexpr UTL::TextC TPL_P_LAYER{APPLICATION, 249, "Layer"};
constexpr UTL::TextC TPL_P_USE_REF_HEIGHT{APPLICATION, 303, "Use a reference height"};
// A height needs this reference, since a template by itself holds just rises. With reference 100,
// a rise of -0.2 stands for height 99.8.
constexpr UTL::TextC TPL_P_REF_HEIGHT{APPLICATION, 300, "Reference height"};
constexpr UTL::TextC TPL_P_METHOD{APPLICATION, 59, "Method"};
constexpr UTL::TextC TPL_P_CHAINAGE{APPLICATION, 16, "Chainage"};
constexpr UTL::TextC TPL_V_EXAGGERATION{APPLICATION, 281, "Vertical scale"};

constexpr UTL::TextC TPL_K_COPY{APPLICATION, 239, "Copy"};
constexpr UTL::TextC TPL_K_MIRROR{APPLICATION, 257, "Mirror"};
constexpr UTL::TextC TPL_K_HIGHER{APPLICATION, 279, "V scale +"};
constexpr UTL::TextC TPL_K_LOWER{APPLICATION, 280, "V scale -"};
constexpr UTL::TextC TPL_K_PREV_LAYER{APPLICATION, 282, "Prev layer"};
constexpr UTL::TextC TPL_K_NEXT_LAYER{APPLICATION, 283, "Next layer"};
constexpr UTL::TextC TPL_K_PREV_TEMPLATE{APPLICATION, 284, "Previous"};
constexpr UTL::TextC TPL_K_NEXT_TEMPLATE{APPLICATION, 285, "Next"};
constexpr UTL::TextC TPL_K_PREV_VERTEX{APPLICATION, 286, "Prev vertex"};
constexpr UTL::TextC TPL_K_NEXT_VERTEX{APPLICATION, 287, "Next vertex"};
// All and This only are the pair of answers that the wordings of TPL_M_MOVE_OUTER and
// TPL_M_MOVE_OUTER_SINGLE refer to, so the words in keys and questions have to match.
constexpr UTL::TextC TPL_K_ALL{UTL::TextC::PLATFORM, 5728, "All"};
constexpr UTL::TextC TPL_K_THIS_ONLY{APPLICATION, 94, "This only"};
constexpr UTL::TextC TPL_K_START{APPLICATION, 270, "Start"};
constexpr UTL::TextC TPL_K_END{APPLICATION, 271, "End"};
constexpr UTL::TextC TPL_K_GRADE_RATIO{APPLICATION, 291, "Grade"};
constexpr UTL::TextC TPL_K_GRADE_PERCENT{APPLICATION, 292, "Per cent"};
constexpr UTL::TextC TPL_K_INVERSE{APPLICATION, 51, "Inverse"};
constexpr UTL::TextC TPL_K_LAST_INVERSE{APPLICATION, 91, "Last inv."};

// Each method names two values that fix the vertex; the others follow. Offset 3.5 with a slope of
// -2 % gives a rise of -0.07, and entering that rise instead leads back to the same slope.
constexpr UTL::TextC TPL_V_METHOD_OFFSET_SLOPE{APPLICATION, 260, "Offset and slope"};
constexpr UTL::TextC TPL_V_METHOD_OFFSET_RISE{APPLICATION, 261, "Offset and rise"};
constexpr UTL::TextC TPL_V_METHOD_CENTRE{APPLICATION, 262, "Offset and rise from the centreline"};
constexpr UTL::TextC TPL_V_METHOD_LENGTH_SLOPE{APPLICATION, 263, "Slope length and slope"};
// The last two methods take a height in place of a rise, which makes sense with a reference height
// to subtract: height 99.8 under reference 100 is a rise of -0.2.
constexpr UTL::TextC TPL_V_METHOD_OFFSET_HEIGHT{APPLICATION, 298, "Offset and height"};
constexpr UTL::TextC TPL_V_METHOD_CENTRE_HEIGHT{APPLICATION, 299, "Offset from the centreline and height"};

constexpr UTL::TextC TPL_M_EMPTY_LINE{UTL::TextC::PLATFORM, 5531, "Enter a value in every line."};
constexpr UTL::TextC TPL_M_NO_TEMPLATE{UTL::TextC::PLATFORM, 5531, "Choose a template."};
// The template name comes first, then the chainage. Deleting a template that is still assigned
// would leave that assignment pointing at nothing.
constexpr UTL::TextC TPL_M_TEMPLATE_USED{APPLICATION, 240,
                                         "The template %s is assigned at chainage %s and cannot be deleted."};
// If the reference goes from 100 to 100.5, a vertex at rise -0.2 had height 99.8. Keeping the
// height needs a rise of -0.7; leaving the offset lifts the vertex to 100.3.
constexpr UTL::TextC TPL_M_ADJUST_LAYERS{APPLICATION, 301,
                                         "The reference height changed.\nMove the vertices beside the centreline so "
                                         "that their heights stay as they are (Keep), or leave their offsets (All)? "
                                         "The centreline vertices keep their offsets."};
// If a vertex moves from offset 3.5 to 4.0, a vertex at 5.0 goes to 5.5 with All, so the width
// between them stays 1.5. With this vertex only, it stays at 5.0 and the width shrinks to 1.0.
constexpr UTL::TextC TPL_M_MOVE_OUTER{APPLICATION, 289,
                                      "Move the vertices further out by the same change (All), or this vertex only?"};
constexpr UTL::TextC TPL_M_MOVE_OUTER_SINGLE{APPLICATION, 290,
                                             "Move the vertices further out by the same change (All), or this vertex "
                                             "only?"};
// The refusal concerns the layer as a whole: one vertex that would change sides is enough, and
// none of the change is kept.
constexpr UTL::TextC TPL_M_LAYER_REFUSED{APPLICATION, 288,
                                         "The layer cannot take this change: a vertex would cross the centreline. "
                                         "The layer is kept as it was."};
constexpr UTL::TextC TPL_M_NO_CENTRE_DELETE{APPLICATION, 183, "The vertex on the centreline cannot be deleted."};
constexpr UTL::TextC TPL_M_CROSSES_CENTRE{APPLICATION, 264,
                                          "The vertex would cross the centreline. It keeps its side."};
constexpr UTL::TextC TPL_M_DELETE_ASSIGNMENT{APPLICATION, 269, "Delete the template %s at chainage %s?"};
constexpr UTL::TextC TPL_M_CHAINAGE_TAKEN{APPLICATION, 241, "A template is already assigned at chainage %s."};
// Three texts, one for each way to lie outside, so that one message says it all. With a horizontal
// alignment to 1000 and a vertical one to 800, chainage 900 is outside the vertical alone and 1100
// is outside both.
constexpr UTL::TextC TPL_M_OUTSIDE_VERTICAL{APPLICATION, 346,
                                            "The assignment at chainage %s lies outside the vertical alignment."};
constexpr UTL::TextC TPL_M_OUTSIDE_HORIZONTAL{APPLICATION, 345,
                                              "The assignment at chainage %s lies outside the horizontal alignment."};
constexpr UTL::TextC TPL_M_OUTSIDE_BOTH{APPLICATION, 277,
                                        "The assignment at chainage %s lies outside the horizontal and the vertical "
                                        "alignment."};
constexpr UTL::TextC TPL_M_UNLIKE_TEMPLATES{APPLICATION, 274,
                                            "The templates %s and %s follow each other but differ in their layers or "
                                            "vertices."};
// The narrower of the two comparisons: it speaks of the number of vertices alone, where
// TPL_M_UNLIKE_TEMPLATES also names the layers. The two names go in the order of the assignments.
constexpr UTL::TextC TPL_M_UNLIKE_SINGLE{APPLICATION, 273,
                                         "The templates %s and %s follow each other but have not as many vertices."};
constexpr UTL::TextC TPL_M_ASSIGNMENTS_GOOD{APPLICATION, 272, "The assignments fit the alignment."};
constexpr UTL::TextC TPL_M_NOT_SAVED{APPLICATION, 134, "The design file %s cannot be written. It is kept as it was."};

// Message numbers, independent of the text numbers above: TPL_M_TEMPLATE_USED is text 240 and
// message 6118. The value 6180 is also that of MSG_PIFailed, so the number alone does not identify
// the message across both text headers.
enum TemplateMessageE {
    MSG_TemplateUsed = 6118,
    MSG_ChainageTaken = 6119,
    MSG_CrossesCentre = 6120,
    MSG_UnlikeSingle = 6121,
    MSG_UnlikeTemplates = 6122,
    MSG_OutsideBoth = 6126,
    MSG_OutsideHorizontal = 6129,
    MSG_OutsideVertical = 6130,
    MSG_MoveOuter = 6150,
    MSG_MoveOuterSingle = 6151,
    MSG_AdjustLayers = 6154,
    MSG_LayerRefused = 6189,
    MSG_DeleteAssignment = 6149,
    MSG_AssignmentsGood = 6163,
    MSG_TemplateNotSaved = 6180,
};

// Help numbers run from the catalogue down to the single vertex, then to the assignments, and stay
// clear of the range 545 to 552 used by the alignment editors.
enum TemplateHelpE {
    HLP_Templates = 420,
    HLP_TemplateGeneral = 421,
    HLP_TemplateLayers = 422,
    HLP_Layer = 423,
    HLP_Vertex = 424,
    HLP_Assignments = 425,
    HLP_Assignment = 426,
};

} // namespace KVE
