// SPDX-License-Identifier: GPL-3.0-or-later
// Judges Lighthouse's reports of the page: performance at least 95, accessibility, best
// practices and SEO 100, on a phone and on a desktop. Prints one line for each.
//   node scores.mjs REPORT.json...
import {readFileSync} from "node:fs";

let failures = 0;
for (const file of process.argv.slice(2)) {
    const report = JSON.parse(readFileSync(file, "utf8"));
    const form = report.configSettings.formFactor;
    for (const [id, least] of [["performance", 95], ["accessibility", 100],
                               ["best-practices", 100], ["seo", 100]]) {
        const score = Math.round(report.categories[id].score * 100);
        const wanting = Object.values(report.audits)
            .filter(audit => report.categories[id].auditRefs.some(ref => ref.id === audit.id &&
                ref.weight > 0) && audit.score !== null && audit.score < 1)
            .map(audit => audit.id);
        const good = score >= least;
        if (!good)
            failures++;
        console.log(`  ${good ? "ok" : "FAIL"}: Lighthouse ${report.lighthouseVersion}, ${form}: ` +
                    `${id} ${score} (at least ${least})` +
                    (wanting.length ? `; short of full marks: ${wanting.join(", ")}` : ""));
    }
}
process.exit(failures > 0 ? 1 : 0);
