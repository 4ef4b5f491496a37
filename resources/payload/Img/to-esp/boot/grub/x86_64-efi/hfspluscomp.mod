Keelview sample payload: placeholder boot loader module "hfspluscomp.mod".
