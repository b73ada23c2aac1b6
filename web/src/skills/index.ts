// The built-in skills library and the prompts that hand work to a member's AI.

export {
  BUILT_IN_SKILLS,
  DEFAULT_HOME_DESCRIPTION,
  builtInSkill,
  homeSkillDescription,
  isBuiltInSkillSlug,
  renderBuiltInSkill,
  renderSkillText,
  type BuiltInSkill,
  type RenderedSkill,
} from './registry.ts';
export {
  CHAT_OPEN,
  SHELL_OPEN,
  SkillVariantError,
  VARIANT_CLOSE,
  renderVariant,
  skillFileVersion,
  skillMarkdownFile,
  tidySkillText,
  type SkillSurface,
} from './render.ts';
export { SKILL_SIGNS, type SkillSign } from './signs.ts';
export {
  SETUP_TEMPLATES,
  setupTemplate,
  styleTag,
  templateGuide,
  type DoneCheck,
  type DoneCheckRule,
  type SetupStyle,
  type SetupTemplate,
  type StarterItem,
} from './templates.ts';
export { STARTER_ENGINEERING_SKILLS, starterSkillBody, type StarterSkill, type StarterSkillKey } from './starter-skills.ts';
export {
  CLI_SETUP_TOOLS,
  DEFAULT_PUBLIC_ORIGIN,
  FOLDER_RULE,
  HOME_SKILL_JOBS,
  SKILL_JOBS,
  buildAiTaskPrompt,
  buildChatSetupPrompt,
  buildCliSetupPrompt,
  buildConnectAppPrompt,
  buildConnectFolderPrompt,
  buildHomeSkillRun,
  buildJobPrompt,
  buildLinkCheckoutPrompt,
  buildSkillInTarvelPrompt,
  promptTaskTitle,
  publicOrigin,
  skillJob,
  tarvelPhrase,
  type HomeSkillRun,
  type JobPromptInput,
  type PromptTarvel,
  type SetupOs,
  type SkillJob,
  type SkillJobKey,
} from './prompts.ts';
