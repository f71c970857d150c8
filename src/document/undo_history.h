// UndoHistory: the steps of a scene that Undo and Redo walk. It keeps one
// image of the scene as it is (the present); a step ends by imaging the
// scene again against it, so only what the step changed is copied, and a
// step that changed nothing but the selection records nothing (the new
// selection is simply what the next step starts from). Steps nest: a
// command that calls other recorded edits is one step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "document/scene_image.h"

class CQuonDoc;

class UndoHistory {
public:
    static constexpr size_t kDefaultBudgetBytes = size_t(512) << 20;
    static constexpr size_t kDefaultMaxSteps = 1000;

    // The oldest steps go first once the steps' images hold more than this
    // (the newest step always stays).
    size_t budgetBytes = kDefaultBudgetBytes;
    size_t maxSteps = kDefaultMaxSteps;

    // A step named `name` (the text after "Undo ") starts; nested calls
    // belong to the outermost one and widen its reach.
    void beginStep(const std::string& name, StepReach reach = StepReach::Anything);
    // The open step turns out to reach further than it said (a drag that
    // welded).
    void widenStep() { openReach_ = StepReach::Anything; }
    // The step ends; true when it changed the scene and was recorded.
    bool endStep(CQuonDoc& doc);
    bool stepOpen() const { return depth_ > 0; }
    // Gives the open step a better name than its command's menu text.
    void nameStep(const std::string& name)
    {
        if (stepOpen())
            openName_ = name;
    }

    bool canUndo() const { return !undo_.empty() && !stepOpen(); }
    bool canRedo() const { return !redo_.empty() && !stepOpen(); }
    // The names of the step Undo and Redo would take back or bring back.
    std::string undoName() const { return undo_.empty() ? std::string() : undo_.back().name; }
    std::string redoName() const { return redo_.empty() ? std::string() : redo_.back().name; }
    // Each returns false (and changes nothing) when there is no such step.
    // The caller refreshes windows and panels.
    bool undo(CQuonDoc& doc);
    bool redo(CQuonDoc& doc);

    // Forgets every step; the scene as it is now is where the history
    // starts, and counts as saved.
    void reset(CQuonDoc& doc);

    // The scene as it is now is what its file holds.
    void markSaved() { savedState_ = presentState_; }
    // The scene was changed since the last markSaved (or reset): false again
    // once undo or redo come back to that state.
    bool modified() const { return presentState_ != savedState_; }
    // Counts a change to the saved state no step can take back (an open
    // file's scene replaced by another's and the like).
    void markUnsaved() { savedState_ = kNoState; }
    // Changes whenever the scene takes another state (a step, undo, redo).
    uint64_t presentState() const { return presentState_; }

    size_t undoCount() const { return undo_.size(); }
    size_t redoCount() const { return redo_.size(); }
    // Heap bytes held by the images of the present and of every step.
    size_t memoryBytes() const;
    // The image of the scene as the history last saw it.
    const SceneImage& present() const { return present_; }
    // The scene as it is now, imaged against the present (so that only what
    // changed is copied), which it then becomes. Not a step: a change made
    // outside every step is taken in without being recorded.
    // While a step is open the present stays as the step found it.
    SceneImage imageNow(CQuonDoc& doc);

private:
    static constexpr uint64_t kNoState = ~uint64_t(0);

    struct Step {
        std::string name;
        SceneImage before;
        SceneImage after;
        uint64_t beforeState = 0;
        uint64_t afterState = 0;
        // `before` beyond the previous step's `after` (a selection made in
        // between), and `after` beyond `before`.
        size_t extraBytes = 0;
        size_t addedBytes = 0;
    };

    void restore(CQuonDoc& doc, const SceneImage& target);
    // Undo and Redo land on one end of a step: the scene, the present and
    // the anchor become `end`, and the state is that end's.
    void arriveAt(CQuonDoc& doc, const SceneImage& end, uint64_t state);
    void dropOldest();
    void clearRedo();

    SceneImage present_;
    // The image of the step the present stands on (the last step's `after`,
    // or where the history starts); the present differs from it only in a
    // selection made since.
    SceneImage anchor_;
    ObjectIds ids_;
    std::deque<Step> undo_;
    std::vector<Step> redo_;
    int depth_ = 0;
    std::string openName_;
    StepReach openReach_ = StepReach::Anything;
    size_t bytes_ = 0;  // the steps' images and the anchor's
    uint64_t presentState_ = 0;
    uint64_t savedState_ = 0;
    uint64_t nextState_ = 1;
};

// One recorded step for the life of a scope: a command, a panel edit.
class EditStep {
public:
    EditStep(CQuonDoc& doc, const std::string& name);
    ~EditStep();
    EditStep(const EditStep&) = delete;
    EditStep& operator=(const EditStep&) = delete;

private:
    CQuonDoc& doc_;
};
