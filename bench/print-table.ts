// Prints the rows file of a `make bench` run as one Markdown table; with --readme also
// writes it into README.md's performance section; --merge puts the rows of a partial run in
// place of the ones they measure again. Usage: print-table.ts <rows> [--readme [--merge]]
import { printRows } from './table';

const args = process.argv.slice(2).filter((a) => a !== '--');
printRows(args[0], args.includes('--readme'), args.includes('--merge'));
