Keelview sample payload: placeholder boot loader module "scsi.mod".
