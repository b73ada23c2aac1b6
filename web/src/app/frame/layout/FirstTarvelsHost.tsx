// First tarvels in the frame: offered once to a new user in the main
// window, with what the frame knows of the user's tarvels.
import { useNavigate } from 'react-router';
import { useCodingFolders } from '@features/ai/coding-folders/index.ts';
import { FirstTarvels } from '@features/ai/coding-folders/index.ts';
import { currentWindowLabel } from '@ground/platform/index.ts';
import { hasPurpose, hasSharedStandardTarvel, laneComplete, type FirstTarvelsFrameInput } from './first-tarvels.ts';

export interface FirstTarvelsHostProps extends FirstTarvelsFrameInput {
  workspace: string;
  userId: string | null;
}

export function FirstTarvelsHost(props: FirstTarvelsHostProps) {
  const controller = useCodingFolders();
  const navigate = useNavigate();
  return (
    <FirstTarvels
      controller={controller}
      windowLabel={currentWindowLabel()}
      userId={props.userId}
      workspace={props.workspace}
      laneComplete={laneComplete(props)}
      hasSharedStandardTarvel={hasSharedStandardTarvel(props)}
      hasPurpose={(tarvelId) => hasPurpose(props, tarvelId)}
      navigate={(path) => void navigate(path)}
    />
  );
}
