#pragma once

namespace engine {

// A wait object that a routine yields (co_yield std::make_shared<MyWait>(...)). Its routine asks
// it once per frame, in the routine's phase and starting the frame after the yield, whether to
// go on waiting, and resumes in that same pass once the answer is no.
class CustomWaitInstruction {
public:
    virtual ~CustomWaitInstruction() = default;

    // The scheduler's poll: true while the routine must go on waiting.
    virtual bool MoveNext() { return KeepWaiting(); }
    virtual const void* Current() const { return nullptr; }
    virtual void Reset() {}

    virtual bool KeepWaiting() = 0;
};

} // namespace engine
