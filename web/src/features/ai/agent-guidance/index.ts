// Agent guidance: the member's AI apps, computers and memory backups, the
// grades of a tarvel's skills, and the names of the AI clients and tools
// that every page shares.
export { AgentGuidanceRoute } from './AgentGuidanceRoute.tsx';
export { YourAgents, type YourAgentsProps } from './YourAgents.tsx';
export { MemoryBackups, type MemoryBackupsProps } from './MemoryBackups.tsx';
export { SkillGradePanel, type SkillGradePanelProps } from './SkillGradePanel.tsx';
export { SkillsList, type SkillsListItem, type SkillsListProps } from './SkillsList.tsx';
export { GuidanceServiceContext, relayGuidanceService, type GuidanceService } from './service.ts';
export { AI_TOOL_LABELS, aiClientFamily, aiClientLabel, aiToolKey, aiToolLabel, type AiClientFamily } from './ai-clients.ts';
export { guidanceSection, guidanceTarget, memoryStoreParam, type GuidanceSection } from './sections.ts';
export { fixPrompt, type FixPromptInput } from './agents.ts';
export { improvePrompt, needsImprovementNotice, improvementHint } from './grades.ts';
export { storeStatus, storeLocation, formatSize, restoreCommand } from './memory.ts';
