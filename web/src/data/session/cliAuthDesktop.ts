// The documents of the command-line sign-in approval.
import { graphql } from 'relay-runtime';
import type { ConcreteRequest } from 'relay-runtime';

export const cliAuthDesktopRequestQuery = graphql`
  query cliAuthDesktopRequestQuery($userCode: String!) {
    cliDeviceAuthorization(userCode: $userCode) {
      userCode
      status
      installationName
      installationPlatform
      consentCatalogDigest
    }
  }
` as ConcreteRequest;

export const cliAuthDesktopApproveMutation = graphql`
  mutation cliAuthDesktopApproveMutation($input: ApproveCliDeviceAuthorizationInput!) {
    approveCliDeviceAuthorization(input: $input) {
      userCode
      status
    }
  }
` as ConcreteRequest;

export const cliAuthDesktopDenyMutation = graphql`
  mutation cliAuthDesktopDenyMutation($userCode: String!) {
    denyCliDeviceAuthorization(userCode: $userCode) {
      userCode
      status
    }
  }
` as ConcreteRequest;
