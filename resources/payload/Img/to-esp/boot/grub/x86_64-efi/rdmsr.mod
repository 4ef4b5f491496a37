Keelview sample payload: placeholder boot loader module "rdmsr.mod".
