/*
 * Finds the mirror followers of the selection before an edit moves it, and reports in the status
 * bar how many selected vertices will change alone.
 */
#include "tools/mirror_edit.h"

#include "document/quon_doc.h"
#include "document/status_text.h"

std::string mirrorStepStatusText(int alone)
{
    if (alone == 0)
        return "Mirror editing: every vertex has its counterpart.";
    if (alone == 1)
        return "Mirror editing: 1 vertex has no counterpart and changes alone.";
    return "Mirror editing: " + std::to_string(alone) + " vertices have no counterpart and change alone.";
}

MirrorFollowers startMirrorStep(const CQuonDoc& doc, const CSpatchObj& object)
{
    const unsigned mask = doc.mirrorEditing.mask();
    // With no plane on, the status bar keeps its text and the empty followers make later mirror
    // calls do nothing.
    if (!mask)
        return {};
    // The search is kept when soft selection may move more than the selection.
    MirrorFollowers followers = mirrorFollowersOfSelection(object, mask, doc.softSelection.on != 0);
    showStatusText(doc, mirrorStepStatusText(followers.alone));
    return followers;
}
