#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The SBOM of a release archive says what the archive holds: it describes
the release by the archive's SHA-256, the tool by its own, the tool as
built from the source package, and the two libraries linked into it (a C
library and a run-time) as contained in the release. Prints each library.

    .ci/lib/check-sbom.py SBOM ARCHIVE-SHA256 ./TOOL-PATH TOOL-SHA256
"""
import json, sys
sbom, archive_sha256, tool, tool_sha256 = sys.argv[1:]
doc = json.load(open(sbom))
def sha256(element):
    return {c["algorithm"]: c["checksumValue"] for c in element.get("checksums", [])}.get("SHA256")
packages = {p["SPDXID"]: p for p in doc["packages"]}
files = {f["fileName"]: f for f in doc["files"]}
relations = {(r["spdxElementId"], r["relationshipType"], r["relatedSpdxElement"]) for r in doc["relationships"]}
release = packages["SPDXRef-Package-release"]
assert ("SPDXRef-DOCUMENT", "DESCRIBES", release["SPDXID"]) in relations, "it describes no release"
assert sha256(release) == archive_sha256, "the archive's SHA-256 is not the archive's"
assert sha256(files[tool]) == tool_sha256, "the tool's SHA-256 is not the tool's"
tool_id = files[tool]["SPDXID"]
assert (tool_id, "GENERATED_FROM", "SPDXRef-Package-source") in relations, "the tool comes from no source"
linked = [p for p in packages.values() if (tool_id, "STATIC_LINK", p["SPDXID"]) in relations]
assert len(linked) == 2, "the tool links other than a C library and a run-time"
for p in linked:
    assert (release["SPDXID"], "CONTAINS", p["SPDXID"]) in relations, p["name"] + " is not in the release"
    print("linked in: %s %s (%s)" % (p["name"], p["versionInfo"], p["licenseConcluded"]))
