// The build pane and what the tarvel page needs beside it.
export { TarvelBuildPane, type TarvelBuildPaneProps, type BuildPaneSlots } from './TarvelBuildPane.tsx';
export { relayBuildPaneService } from './service.ts';
export type { BuildPaneService } from './types.ts';
export { attentionOf, sectionOfScope, connectionsDetail, healthScopesOf } from './sections.ts';
export { creationStep, runCreation, artifactPath, type CreationRequest, type CreationDeps, type TarvelAddress } from './creation.ts';
export { BuildGuide, type BuildGuideProps } from './BuildGuide.tsx';
export { GUIDE_KINDS, guideDetail, type GuideKind } from './build-guide.ts';
export { PAGE_RUN, type SkillRunRequest } from './new-menu.ts';
