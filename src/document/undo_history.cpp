// Recording steps against the present image, walking them back and forth,
// and keeping the history within its budget.
#include "document/undo_history.h"

#include "document/quon_doc.h"

void UndoHistory::beginStep(const std::string& name, StepReach reach)
{
    if (depth_++ == 0) {
        openName_ = name;
        openReach_ = reach;
    } else if (reach == StepReach::Anything) {
        openReach_ = reach;
    }
}

bool UndoHistory::endStep(CQuonDoc& doc)
{
    if (depth_ == 0 || --depth_ > 0)
        return false;
    SceneChange change;
    SceneImage next = captureScene(doc, present_, ids_, change, openReach_);
    if (!change.content) {
        // Selection only (or nothing): the next step starts from it.
        if (change.selection)
            present_ = std::move(next);
        return false;
    }
    clearRedo();
    Step step;
    step.name = openName_;
    step.extraBytes = unsharedBytes(present_, {&anchor_});
    step.addedBytes = unsharedBytes(next, {&present_});
    step.beforeState = presentState_;
    step.afterState = nextState_++;
    step.before = std::move(present_);
    step.after = next;
    anchor_ = next;
    present_ = std::move(next);
    presentState_ = step.afterState;
    bytes_ += step.extraBytes + step.addedBytes;
    undo_.push_back(std::move(step));
    while (undo_.size() > 1 && (memoryBytes() > budgetBytes || undo_.size() > maxSteps))
        dropOldest();
    return true;
}

size_t UndoHistory::memoryBytes() const
{
    return bytes_ + unsharedBytes(present_, {&anchor_});
}

void UndoHistory::dropOldest()
{
    // What only the oldest step held: its start, and its end where the next
    // step's start (which becomes where the history starts) differs.
    const Step& oldest = undo_.front();
    const Step& next = undo_[1];
    bytes_ -= unsharedBytes(oldest.before, {&oldest.after}) + unsharedBytes(oldest.after, {&next.before});
    undo_.pop_front();
}

void UndoHistory::clearRedo()
{
    // The start of the next redo step is the present's anchor and stays.
    for (const Step& step : redo_)
        bytes_ -= step.addedBytes + (&step == &redo_.back() ? 0 : step.extraBytes);
    redo_.clear();
}

SceneImage UndoHistory::imageNow(CQuonDoc& doc)
{
    SceneChange change;
    SceneImage next = captureScene(doc, present_, ids_, change);
    if (change.any() && !stepOpen())
        present_ = next;
    return next;
}

void UndoHistory::restore(CQuonDoc& doc, const SceneImage& target)
{
    // Whatever changed outside a step (nothing should) is taken in first,
    // so that the restore writes every piece that differs from the target.
    SceneChange change;
    SceneImage now = captureScene(doc, present_, ids_, change);
    restoreScene(doc, now, target, ids_);
}

void UndoHistory::arriveAt(CQuonDoc& doc, const SceneImage& end, uint64_t state)
{
    restore(doc, end);
    present_ = end;
    anchor_ = end;
    presentState_ = state;
}

bool UndoHistory::undo(CQuonDoc& doc)
{
    if (!canUndo())
        return false;
    Step step = std::move(undo_.back());
    undo_.pop_back();
    // A selection made after the step is not kept: Redo brings back the
    // step's own end.
    arriveAt(doc, step.before, step.beforeState);
    redo_.push_back(std::move(step));
    return true;
}

bool UndoHistory::redo(CQuonDoc& doc)
{
    if (!canRedo())
        return false;
    Step step = std::move(redo_.back());
    redo_.pop_back();
    arriveAt(doc, step.after, step.afterState);
    undo_.push_back(std::move(step));
    return true;
}

void UndoHistory::reset(CQuonDoc& doc)
{
    undo_.clear();
    redo_.clear();
    depth_ = 0;
    ids_.clear();
    SceneChange change;
    present_ = captureScene(doc, SceneImage(), ids_, change);
    anchor_ = present_;
    bytes_ = unsharedBytes(present_);
    presentState_ = nextState_++;
    savedState_ = presentState_;
}

EditStep::EditStep(CQuonDoc& doc, const std::string& name) : doc_(doc)
{
    doc_.history.beginStep(name);
}

EditStep::~EditStep()
{
    doc_.history.endStep(doc_);
}
