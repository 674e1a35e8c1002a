#!/usr/bin/env python3
# Counts what goes around the company document: lines that write a statement
# table (StatPLArr, BSArr, ChangeEqtyArr) or the cost record (CostRec_Arr)
# directly in entry_au/, entry_us/, entry_kit/, forms/ and document/ outside
# the document class, and amounts read from grid cell text in the entry
# code. Tests, fixtures and comments are left out.
# Usage: python3 tools/document_bypasses.py [checkout]
import re, sys, os, subprocess
root = sys.argv[1] if len(sys.argv) > 1 else '.'
tables = r'(BSArr|StatPLArr|ChangeEqtyArr|CostRec_Arr)'
def files(dirs):
    out = []
    for d in dirs:
        for dp, _, fs in os.walk(os.path.join(root, d)):
            for f in fs:
                if f.endswith(('.cpp', '.h')) and '_test' not in f and 'test_support' not in f and 'fixture' not in f:
                    out.append(os.path.join(dp, f))
    return sorted(out)
writes = {}
for f in files(['entry_au', 'entry_us', 'entry_kit', 'forms', 'document']):
    if f.endswith(('document/company_document.cpp', 'document/company_document.h')): continue
    src = open(f).read().split('\n')
    aliases = set()
    for l in src:
        m = re.search(r'Table\s*&\s*(\w+)\s*=\s*[^;]*' + tables, l)
        if m: aliases.add(m.group(1))
    pat = re.compile(r'(\b(' + '|'.join(map(re.escape, aliases)) + r')\s*\(|' + tables + r'\s*\()[^;=]*\)\s*(=|\+=|-=)[^=]' if aliases else r'\b' + tables + r'\s*\([^;=]*\)\s*(=|\+=|-=)[^=]')
    pat2 = re.compile(r'\b' + tables + r'\s*\.\s*(set|assign|put|clear|fill)\w*\s*\(')
    recs = set()
    for l in src:
        m = re.search(r'CostRec\s*&\s*(\w+)\s*=\s*[^;]*CostRec_Arr', l)
        if m: recs.add(m.group(1))
    pat3 = re.compile(r'CostRec_Arr\s*(\[[^;]*\])?\s*(\.\s*\w+\s*)?(=|\+=|-=)[^=]')
    pat4 = re.compile(r'\b(' + '|'.join(recs) + r')\s*(\.\s*\w+\s*)?(=|\+=|-=)[^=]') if recs else None
    n = [i+1 for i, l in enumerate(src) if pat.search(l) or pat2.search(l) or pat3.search(l) or (pat4 and pat4.search(l) and not re.search(r'CostRec\s*&', l))]
    if n: writes[f] = n
tot = sum(len(v) for v in writes.values())
print('direct writes:', tot)
for f, v in sorted(writes.items(), key=lambda x: -len(x[1])): print(' ', len(v), os.path.relpath(f, root), v)
reads = {}
# Amounts asked of the document or of an open edit are not cell text.
not_grid = re.compile(r'\b\w*(edit|document)\w*(\(\))?\s*(\.|->)\s*amounts?\s*\(')
gp = re.compile(r'(\.|->)amounts?\s*\(|\bamount_of_text\s*\(|(\.|->)text\s*\(\s*\w+\s*,\s*\w+\s*\)\s*\.\s*(toDouble|toInt|toLongLong)')
for f in files(['entry_au', 'entry_us', 'entry_kit']):
    src = open(f).read().split('\n')
    n = [i+1 for i, l in enumerate(src) if gp.search(re.sub(not_grid, '', l)) and not l.strip().startswith('//')]
    if n: reads[f] = n
print('amounts read from grid text:', sum(len(v) for v in reads.values()), 'in', len(reads), 'files')
for f, v in sorted(reads.items(), key=lambda x: -len(x[1])): print(' ', len(v), os.path.relpath(f, root), v)
