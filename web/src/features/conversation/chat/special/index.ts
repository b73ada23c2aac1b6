// The chat's special rows: system events, AI-session cards of updates and
// changes, workflows, research, questions, App shares and e-mail details.
import './special.css';
export * from './rows.ts';
export { SpecialRow, RESEARCH_COLLAPSED_PX, type SpecialRowProps } from './SpecialRow.tsx';
