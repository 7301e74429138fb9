import QtQuick 2.5

// The Glow Disc DeveloperUse panel: every profile parameter.
FlareElementPanel {
    title: "Glow Disc DeveloperUse"
    rows: [
        {text: "r1", key: "r1", mark: 1, min: 0, max: 1},
        {text: "r2", key: "r2", mark: 1, min: 0, max: 1},
        {text: "r3", key: "r3", mark: 1, min: 0, max: 1},
        {text: "r4", key: "r4", mark: 1, min: 0, max: 1},
        {text: "r5", key: "r5", mark: 1, min: 0, max: 1},
        {text: "r6", key: "r6", mark: 1, min: 0, max: 1},
        {text: "v0", key: "v0", mark: 1, min: 0, max: 1},
        {text: "v1", key: "v1", mark: 1, min: 0, max: 1},
        {text: "v2", key: "v2", mark: 1, min: 0, max: 1},
        {text: "v3", key: "v3", mark: 1, min: 0, max: 1},
        {text: "v4", key: "v4", mark: 1, min: 0, max: 1},
        {text: "v5", key: "v5", mark: 1, min: 0, max: 1},
        {text: "v6", key: "v6", mark: 1, min: 0, max: 1},
        {text: "powerVal01", key: "powerVal01", mark: 1, min: 0.1, max: 5},
        {text: "powerVal12", key: "powerVal12", mark: 1, min: 0.1, max: 5},
        {text: "powerVal23", key: "powerVal23", mark: 1, min: 0.1, max: 5},
        {text: "powerVal34", key: "powerVal34", mark: 1, min: 0.1, max: 5},
        {text: "powerVal45", key: "powerVal45", mark: 1, min: 0.1, max: 5},
        {text: "kl_lastSegment", key: "kl_lastSegment", mark: 1, min: 0.2, max: 10},
        {text: "kq_lastSegment", key: "kq_lastSegment", mark: 1, min: 2, max: 175}
    ]
}
