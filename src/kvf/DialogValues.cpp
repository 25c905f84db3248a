// The values of a dialog's statements: as written, and worked out as a position or a style.
#include "kvf/DialogValues.h"

#include "kvf/TextDecoding.h"
#include "kvf/Translation.h"

namespace kvf::rc {

// Turns the values of a statement into message text, numbers and boxes. ValueOf is the one way to
// the evaluator and refuses strings; StyleOf calls it leniently, while PositionOf calls it
// strictly and adds the 16-bit range, which BoxOf relies on for its four numbers.
std::string ShortWritten(std::string written)
{
    for (char &c : written)
        if (static_cast<unsigned char>(c) < 32)
            c = ' '; // a tab or a control character in a string as written
    return ShortUtf8(written, 40);
}

Value ValueOf(Evaluator &evaluator, const Argument &value, EvalMode mode)
{
    if (value.IsString())
        throw ScriptError(Format(KVF_TR("kvf::ResourceScript", "a number is expected, found %1"),
                                 {Describe(value.tokens[0])}),
                          value.Line());
    // The value needs at least one token, since its first one gives the offset and the line.
    VectorSource source(value.tokens);
    return evaluator.Parse(source, mode, value.tokens.front().offset, value.Line());
}

int32_t PositionOf(Evaluator &evaluator, const Argument &value)
{
    Value result;
    try {
        // Only an overflow is caught, to put the value in front of the message; other errors pass
        // through as they are.
        result = ValueOf(evaluator, value, EvalMode::Strict);
    } catch (const OverflowError &error) {
        throw ScriptError(Format(KVF_TR("kvf::ResourceScript", "%1 goes beyond 32 bits: %2"),
                                 {ShortWritten(value.Written()), error.what()}),
                          error.line());
    }
    // Read as signed, 0xFFFFFFFF is -1 and passes, while 0xFFFF is 65535 and is refused.
    const auto number = static_cast<int32_t>(result.bits);
    if (number < -32768 || number > 32767)
        throw ScriptError(Format(KVF_TR("kvf::ResourceScript", "%1 is out of range for a position or size (-32768 to 32767)"),
                                 {std::to_string(number)}),
                          value.Line());
    return number;
}

Value StyleOf(Evaluator &evaluator, const Argument &value)
{
    return ValueOf(evaluator, value, EvalMode::Lenient);
}

Box BoxOf(Evaluator &evaluator, const std::vector<Argument> &values, size_t first)
{
    // values must hold at least first + 4 entries, as the indexing does not check.
    Box result;
    result.left = PositionOf(evaluator, values[first]);
    result.top = PositionOf(evaluator, values[first + 1]);
    result.width = PositionOf(evaluator, values[first + 2]);
    result.height = PositionOf(evaluator, values[first + 3]);
    return result;
}

} // namespace kvf::rc
