"""pairo-cli's real json outputs, each checked against docs/pairo-cli.schema.json.

Usage: test_json_schema.py PAIRO_CLI SCHEMA
"""
import json
import os
import subprocess
import sys
import tempfile

import jsonschema

cli, schema_path = sys.argv[1], sys.argv[2]
with open(schema_path, encoding="utf-8") as f:
    schema = json.load(f)
jsonschema.Draft202012Validator.check_schema(schema)
validator = jsonschema.Draft202012Validator(schema)

tmp = tempfile.mkdtemp(prefix="pairo_schema_")
def write(name, text):
    path = os.path.join(tmp, name)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return path

stock = write("stock.txt", "1k\n2k2\n4k7, 1%\n10k\n")
targets = write("targets.txt", "5k\n4.7k\n# comment\n2\n")
design = write("design.csv", "name,pattern,target,limit,vref\nA,divider,0.5,1,\nB,resistance,3.2k,1,\n")

# (arguments, the exit status, the schema part the document must be)
runs = [
    (["--pattern", "series", "--series", "E6", "5k"], 0, "base"),
    (["--pattern", "series", "4.7k"], 1, "base"),
    (["0"], 1, "base"),
    (["--series", "E96", "--resistors", "3", "--best", "5", "1.234k"], 0, "extended"),
    (["--stock", stock, "--tolerance", "1", "3.2k"], 0, "extended"),
    (["--series", "E96", "--pattern", "divider", "2"], 1, "extended"),
    (["--series", "E3", "--resistors", "1", "--limit", "0", "1.5k"], 1, "extended"),
    (["--series", "E96", "--pattern", "divider", "--vin", "12", "--load", "100k", "--current", "100u:1m",
      "--power-max", "0.1", "--resistors", "4", "--best", "5", "3.3"], 0, "extended"),
    (["--series", "E24", "--pattern", "noninverting", "--vref", "1.25", "--iadj", "50u", "--vref-tolerance", "1",
      "--fix", "Ri=240", "--limit", "5", "5"], 0, "extended"),
    (["--series", "E24", "--voltage", "5", "--fix", "1k", "--resistors", "3", "--best", "3", "3.3k"], 0, "extended"),
    (["--series", "E96", "--pattern", "divider", "--vin", "3.3", "5"], 1, "extended"),
    (["--pattern", "series", "--series", "E6", "--batch", targets], 1, "batch"),
    (["--series", "E96", "--pattern", "divider", "--batch", targets], 1, "batch"),
    (["bom", design, "--series", "E24"], 0, "bom"),
]
failed = 0
for args, status, part in runs:
    run = subprocess.run([cli, "--format", "json"] + args if args[0] != "bom" else [cli] + args + ["--format", "json"],
                         capture_output=True)
    shown = " ".join(args)
    if run.returncode != status:
        print(f"{shown}: exit {run.returncode}, not {status}: {run.stderr.decode()}")
        failed = 1
        continue
    doc = json.loads(run.stdout.decode("utf-8"))
    errors = list(validator.iter_errors(doc))
    part_errors = list(jsonschema.Draft202012Validator({"$defs": schema["$defs"], "$ref": f"#/$defs/{part}"})
                       .iter_errors(doc))
    for e in errors + part_errors:
        print(f"{shown}: {e.message} at {list(e.absolute_path)}")
        failed = 1

# The schema refuses what it must: a document without its version, or without answers and
# without an outcome.
good = json.loads(subprocess.run([cli, "-f", "json", "--pattern", "series", "4.7k"], capture_output=True).stdout)
for broken in ({k: v for k, v in good.items() if k != "format_version"},
               {k: v for k, v in good.items() if k != "outcome"},
               {**good, "format_version": 2}):
    if validator.is_valid(broken):
        print(f"the schema takes a broken document: {json.dumps(broken, ensure_ascii=False)}")
        failed = 1

# With a voltage the answers carry the circuit's fields; without one they do not.
volts = json.loads(subprocess.run([cli, "-f", "json", "--series", "E96", "--pattern", "divider", "--vin", "12",
                                   "--best", "2", "3.3"], capture_output=True).stdout)
ratio = json.loads(subprocess.run([cli, "-f", "json", "--series", "E96", "--pattern", "divider", "--best", "2",
                                   "27.5%"], capture_output=True).stdout)
circuit = {"vout", "vout_min", "vout_max", "current", "max_power"}
if not all(circuit <= set(a) for a in volts["answers"]) or any(circuit & set(a) for a in ratio["answers"]):
    print("the circuit's answer fields do not follow the voltage")
    failed = 1
stripped = {**volts, "answers": [{k: v for k, v in a.items() if k != "vout_max"} for a in volts["answers"]]}
if validator.is_valid(stripped):
    print("the schema takes an answer with vout but without vout_max")
    failed = 1

if not failed:
    print(f"{len(runs)} documents valid")
sys.exit(failed)
