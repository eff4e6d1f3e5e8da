#include "run/run_record.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string>

namespace zv {

namespace {

// The shortest decimal text that reads back to the value in the run's own precision, so that a
// single-precision 0.1 stays "0.1" instead of its widened 0.10000000149011612.
void append(std::string& out, double value, bool single) {
    char text[32];
    const auto result = single ? std::to_chars(text, text + sizeof text, static_cast<float>(value))
                               : std::to_chars(text, text + sizeof text, value);
    out.append(text, result.ptr);
}

}  // namespace

void RunRecord::runStarted(const RunSetup& setup) {
    std::lock_guard lock(mutex);
    nodeCount = setup.chain.segmentCount + 1;
    single = setup.precision == Precision::Float;
    rows.clear();
}

void RunRecord::stateShown(double t, const std::vector<double>& state) {
    std::lock_guard lock(mutex);
    // A tick at the time of the last one shows nothing new: at the time limit, or a clock that
    // stands still.
    if (!rows.empty() && !(t > rows.back().front())) {
        return;
    }
    std::vector<double> row;
    row.reserve(static_cast<std::size_t>(nodeCount) + 1);
    row.push_back(t);
    // The state holds the deflections x_0 … x_n, then as many velocities.
    row.insert(row.end(), state.begin(),
               state.begin() + std::min<std::ptrdiff_t>(nodeCount, std::ssize(state)));
    rows.push_back(std::move(row));
    while (rows.front().front() < t - SPAN) {
        rows.pop_front();
    }
}

QString RunRecord::header(int nodeCount) {
    QString text = QStringLiteral("t (s)");
    for (int i = 0; i < nodeCount; ++i) {
        text += QStringLiteral(",x%1 (m)").arg(i);
    }
    return text + QLatin1Char('\n');
}

bool RunRecord::hasRun() const {
    std::lock_guard lock(mutex);
    return nodeCount > 0;
}

std::deque<std::vector<double>> RunRecord::rowsCopy() const {
    std::lock_guard lock(mutex);
    return rows;
}

QString RunRecord::csv() const {
    // A copy under the lock, the text without it: the update tick must not wait for the text.
    int count = 0;
    bool inSingle = false;
    std::deque<std::vector<double>> copied;
    {
        std::lock_guard lock(mutex);
        count = nodeCount;
        inSingle = single;
        copied = rows;
    }
    if (count == 0) {
        return {};
    }
    std::string body;
    for (const std::vector<double>& row : copied) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) {
                body += ',';
            }
            append(body, row[i], inSingle);
        }
        body += '\n';
    }
    return header(count) + QString::fromLatin1(body.data(), std::ssize(body));
}

}  // namespace zv
